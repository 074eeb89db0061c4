/*
 * Creates an OpenGL ES context that needs no surface, in a fixed order: check the client
 * extension, fetch the display entry point, initialise, bind the API, choose a config, create the
 * context and make it current. A step that ends the attempt leaves its reason through SetError and
 * returns null. The handles enter the object only once a context exists, and from then on the
 * destructor releases that context.
 */
#include "engine/render/gles/EglSurfacelessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <fmt/format.h>

namespace Engine {
namespace {

bool HasExtension(const char* list, const std::string& name)
{
    if (list == nullptr)
        return false;
    // Padding with spaces makes only whole names match: looking for EGL_KHR_image does not hit
    // EGL_KHR_image_base.
    std::string all = std::string(" ") + list + " ";
    return all.find(" " + name + " ") != std::string::npos;
}

void SetError(std::string* error, std::string text)
{
    if (error != nullptr)
        *error = std::move(text);
}

} // namespace

std::unique_ptr<EglSurfacelessContext> EglSurfacelessContext::Create(std::string* error)
{
    // Without a display this asks for the client extensions; an EGL that lacks such a list returns
    // null, which HasExtension treats as not found.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        SetError(error, "EGL_MESA_platform_surfaceless is not available");
        return nullptr;
    }
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        SetError(error, "eglGetPlatformDisplayEXT is missing");
        return nullptr;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) == EGL_FALSE) {
        SetError(error, fmt::format("eglInitialize failed (0x{:x})", eglGetError()));
        return nullptr;
    }
    // eglCreateContext makes a context for the API bound to the calling thread, so the binding
    // comes before it.
    if (eglBindAPI(EGL_OPENGL_ES_API) == EGL_FALSE) {
        SetError(error, "EGL has no OpenGL ES");
        eglTerminate(display);
        return nullptr;
    }
    // The surface type is set to 0 because its default is EGL_WINDOW_BIT, which would leave out
    // configs that cannot draw to windows.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &configCount);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    // With no matching config the context is requested without one; if EGL refuses that, the check
    // below reports it.
    EGLContext context = eglCreateContext(display, configCount > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        SetError(error, fmt::format("eglCreateContext failed (0x{:x})", eglGetError()));
        eglTerminate(display);
        return nullptr;
    }
    std::unique_ptr<EglSurfacelessContext> result(new EglSurfacelessContext());
    result->_display = display;
    result->_context = context;
    if (!result->MakeCurrent()) {
        // The error code is read before returning, since the destructor of result then makes EGL
        // calls that replace it.
        SetError(error, fmt::format("eglMakeCurrent failed (0x{:x})", eglGetError()));
        return nullptr;
    }
    return result;
}

EglSurfacelessContext::~EglSurfacelessContext()
{
    if (_display == nullptr)
        return;
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_context != nullptr)
        eglDestroyContext(_display, _context);
    // The display stays initialised: other contexts in this process may share it, and
    // terminating Mesa's display while another owner still uses it tears their state down.
}

bool EglSurfacelessContext::IsCurrent() const
{
    return _context != nullptr && eglGetCurrentContext() == _context;
}

bool EglSurfacelessContext::MakeCurrent()
{
    return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE;
}

} // namespace Engine
