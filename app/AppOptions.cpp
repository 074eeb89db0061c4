#include "app/AppOptions.h"

#include <charconv>

namespace App {
namespace {

bool ParseInt(const std::string& text, int& out)
{
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

} // namespace

std::string UsageText()
{
    return "usage: detailer [flags]\n"
           "  --help             show this text\n"
           "  --headless         run without a window (offscreen rendering)\n"
           "  --frames N         run N frames, then exit (headless default: 120)\n"
           "  --data-dir DIR     keep saves and settings in DIR\n"
           "  --content-dir DIR  read the game's content from DIR (default: content beside the executable)\n"
           "  --seed N           seed the random generator\n"
           "  --screenshot FILE  write the game's last frame to FILE (PNG) when the run ends\n"
           "  --ui-gallery       show every UI widget\n"
           "  --view-car ID      show catalogue car ID on a floor (with --camera front|side|back|interior)\n"
           "  --internet KIND    reachability the game sees: none, carrier or lan (default lan)\n"
           "  --deep-link URL    start as if opened through this link\n"
           "  --memory-mb N      system memory the game sees, in MB\n"
           "  --language NAME    system language the game sees, e.g. German\n"
           "  --consent SCRIPT   what the local consent platform plays: outside (default, no\n"
           "                     dialog), eu (dialogs), eu-accept, eu-deny, error, silent\n"
           "  --consent-window sample  open the consent sample screen after the boot\n"
           "  --ads-config FILE  store FILE as the ads configuration backup (the game runs\n"
           "                     offline on it), e.g. content/dev/KestroOfflineConfig.json\n"
           "  --show-ad KIND     ask for a rewarded or interstitial ad after the boot\n"
           "  --garage ID        (dev) own and select this garage at start, e.g. garage_gaming\n"
           "  --accept-job       (dev) accept the first world-map order once started\n"
           "  --skip-stages      (dev) finish each detailing stage a second after it begins\n";
}

ParseResult ParseArguments(const std::vector<std::string>& args)
{
    ParseResult result;
    AppOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                result.error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--ui-gallery") {
            o.uiGallery = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v)
                return result;
            if (!ParseInt(*v, o.frames) || o.frames < 0) {
                result.error = "--frames takes a whole number >= 0";
                return result;
            }
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v)
                return result;
            int seed = 0;
            if (!ParseInt(*v, seed)) {
                result.error = "--seed takes a whole number";
                return result;
            }
            o.seed = seed;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v)
                return result;
            o.dataDir = *v;
        } else if (a == "--content-dir") {
            const std::string* v = value("--content-dir");
            if (!v)
                return result;
            if (v->empty()) {
                result.error = "--content-dir takes a folder";
                return result;
            }
            o.contentDir = *v;
        } else if (a == "--internet") {
            const std::string* v = value("--internet");
            if (!v)
                return result;
            if (*v != "none" && *v != "carrier" && *v != "lan") {
                result.error = "--internet takes none, carrier or lan";
                return result;
            }
            o.internet = *v;
        } else if (a == "--deep-link") {
            const std::string* v = value("--deep-link");
            if (!v)
                return result;
            o.deepLink = *v;
        } else if (a == "--memory-mb") {
            const std::string* v = value("--memory-mb");
            if (!v)
                return result;
            int megabytes = 0;
            if (!ParseInt(*v, megabytes) || megabytes <= 0) {
                result.error = "--memory-mb takes a whole number > 0";
                return result;
            }
            o.memoryMB = megabytes;
        } else if (a == "--language") {
            const std::string* v = value("--language");
            if (!v)
                return result;
            o.language = *v;
        } else if (a == "--consent") {
            const std::string* v = value("--consent");
            if (!v)
                return result;
            if (*v != "outside" && *v != "eu" && *v != "eu-accept" && *v != "eu-deny" && *v != "error" && *v != "silent") {
                result.error = "--consent takes outside, eu, eu-accept, eu-deny, error or silent";
                return result;
            }
            o.consent = *v;
        } else if (a == "--consent-window") {
            const std::string* v = value("--consent-window");
            if (!v)
                return result;
            if (*v != "sample") {
                result.error = "--consent-window takes sample";
                return result;
            }
            o.consentWindow = *v;
        } else if (a == "--ads-config") {
            const std::string* v = value("--ads-config");
            if (!v)
                return result;
            if (v->empty()) {
                result.error = "--ads-config takes a file";
                return result;
            }
            o.adsConfig = *v;
        } else if (a == "--show-ad") {
            const std::string* v = value("--show-ad");
            if (!v)
                return result;
            if (*v != "rewarded" && *v != "interstitial") {
                result.error = "--show-ad takes rewarded or interstitial";
                return result;
            }
            o.showAd = *v;
        } else if (a == "--view-car" || a == "--camera") {
            const std::string* v = value(a.c_str());
            if (!v)
                return result;
            (a == "--view-car" ? o.viewCar : o.camera) = *v;
        } else if (a == "--garage") {
            const std::string* v = value("--garage");
            if (!v)
                return result;
            o.garage = *v;
        } else if (a == "--accept-job") {
            o.acceptJob = true;
        } else if (a == "--skip-stages") {
            o.skipStages = true;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v)
                return result;
            o.screenshot = *v;
        } else {
            result.error = "unknown flag: " + a;
            return result;
        }
    }
    return result;
}

} // namespace App
