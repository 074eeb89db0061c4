#include "engine/core/Log.h"

int main()
{
    Engine::Log::Info("detailer");
    return 0;
}
