#pragma once

#include "backend/records/RecordCodec.h"
#include "platform/reactive/CancelSlot.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <memory>
#include <string>

namespace fenlark::backend {

// Decodes each JSON text into T on the thread it arrives on. A text that does not decode ends
// the stream with an internal error carrying the decoder's message, and ends the upstream.
template<class T>
rx::Publisher<T, realtime::ClientError> decodeResults(rx::Publisher<std::string, realtime::ClientError> texts)
{
    using realtime::ClientError;
    return rx::Publisher<T, ClientError>([texts](rx::Subscriber<T, ClientError> down) {
        auto upstream = std::make_shared<rx::detail::CancelSlot>();
        upstream->adopt(0, texts.subscribe(
                               [down, upstream](std::string text) {
                                   if (down.isCancelled() || upstream->isCancelled())
                                       return;
                                   auto decoded = records::decode<T>(std::string_view(text));
                                   if (decoded) {
                                       down.send(std::move(*decoded));
                                       return;
                                   }
                                   down.send(rx::Completion<ClientError>::failure(ClientError::internalError(decoded.error().message())));
                                   upstream->cancel();
                               },
                               [down](rx::Completion<ClientError> completion) { down.send(std::move(completion)); }));
        return rx::Cancellable([upstream] { upstream->cancel(); });
    });
}

} // namespace fenlark::backend
