// The local server fed a sequence of client frames (one a line) on a connection of its own,
// over the demo household; it must refuse what is wrong and survive everything.
#include "FuzzFrames.h"

#include "localbackend/LocalBackend.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <QWebSocket>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();
    // Made once and never destroyed: it must not outlive the application's end in a destructor.
    static fenlark::localbackend::LocalBackend &backend = *[] {
        auto *made = new fenlark::localbackend::LocalBackend(fenlark::localbackend::LocalBackend::Options{});
        if (!made->start())
            std::abort();
        made->server().setPingInterval(3600 * 1000);
        return made;
    }();

    // A server of its own per input, so no connection outlives it; the data carry over.
    QWebSocket socket;
    fenlark::localbackend::LocalSyncServer server(backend.store(), backend.tokens(), backend.functions());
    for (const std::string_view frame : framesOf(data, size))
        server.receiveFrame(&socket, QString::fromUtf8(frame.data(), qsizetype(frame.size())));
    return 0;
}
