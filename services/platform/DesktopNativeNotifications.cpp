/*
 * Keeps pending notifications in memory and mirrors them, with the channel and permission state,
 * to a JSON file. Each permission request, schedule or clear changes the memory first and then
 * rewrites the whole file.
 */
#include "services/platform/DesktopNativeNotifications.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/serialize/Json.h"

namespace Services {

DesktopNativeNotifications::DesktopNativeNotifications(bool permissionAllowed) : _permissionAllowed(permissionAllowed)
{
    Engine::Log::Info(std::string("[DesktopNativeNotifications] channel ") + ChannelId + " (" + ChannelName + ")");
}

Engine::Routine DesktopNativeNotifications::Co_RequestPermission()
{
    // Only counts the request: the routine ends without waiting, and _permissionAllowed stays as
    // it was constructed.
    ++_permissionRequests;
    Write();
    co_return;
}

void DesktopNativeNotifications::Schedule(int id, const std::string& title, const std::string& text, Engine::DateTime fireTime)
{
    // Entries are appended without looking for the id, so scheduling id 7 twice lists it twice.
    _pending.push_back({id, title, text, fireTime});
    Write();
}

void DesktopNativeNotifications::Clear()
{
    _pending.clear();
    Write();
}

std::string DesktopNativeNotifications::FilePath()
{
    return Engine::Application::persistentDataPath() + "/" + FileName;
}

void DesktopNativeNotifications::Write() const
{
    Engine::Json::Value root = Engine::Json::Value::object();
    root["channel"] = ChannelId;
    root["permissionAllowed"] = _permissionAllowed;
    root["permissionRequests"] = _permissionRequests;
    Engine::Json::Value list = Engine::Json::Value::array();
    for (const auto& p : _pending)
        list.push_back({{"id", p.Id}, {"title", p.Title}, {"text", p.Text}, {"fireTime", p.FireTime.ToString("s")}});
    root["pending"] = std::move(list);
    // A failed write is only logged; the entries stay in memory, so the next successful write
    // includes them.
    if (auto status = Engine::File::WriteAllTextAtomic(FilePath(), Engine::Json::ToString(root, true)); !status)
        Engine::Log::Error("[DesktopNativeNotifications] " + status.Error);
}

} // namespace Services
