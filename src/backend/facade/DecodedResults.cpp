/*
 * Turns a stream of JSON texts into a stream of decoded values. Every subscriber gets its own
 * subscription to the texts, and a shared cancel slot ties it to the decode step and to the handle
 * returned.
 */
#include "backend/facade/DecodedResults.h"

#include "platform/reactive/CancelSlot.h"

#include <memory>

namespace fenlark::backend {

rx::Publisher<records::AnyValue, realtime::ClientError> decodeResults(rx::Publisher<std::string, realtime::ClientError> texts,
                                                                      const records::RecordType &type)
{
    using realtime::ClientError;
    using Value = records::AnyValue;
    // Copies just the decode function out of the record type, so the publisher keeps no reference
    // to it.
    return rx::Publisher<Value, ClientError>([texts = std::move(texts), decode = type.decode](rx::Subscriber<Value, ClientError> down) {
        // Made before subscribing, so a text that fails to decode during subscribe already has a
        // slot to cancel.
        auto upstream = std::make_shared<rx::detail::CancelSlot>();
        upstream->adopt(0, texts.subscribe(
                               [down, upstream, decode](std::string text) {
                                   if (down.isCancelled() || upstream->isCancelled())
                                       return;
                                   std::string error;
                                   if (Value decoded = decode(text, false, error)) {
                                       down.send(std::move(decoded));
                                       return;
                                   }
                                   // The failure goes out before the cancel; the check above then
                                   // drops later texts.
                                   down.send(rx::Completion<ClientError>::failure(ClientError::internalError(error)));
                                   upstream->cancel();
                               },
                               [down](rx::Completion<ClientError> completion) { down.send(std::move(completion)); }));
        return rx::Cancellable([upstream] { upstream->cancel(); });
    });
}

} // namespace fenlark::backend
