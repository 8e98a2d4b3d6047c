#pragma once

#include "backend/records/RecordType.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <string>

namespace fenlark::backend {

// Decodes each JSON text as `type` on the thread it arrives on. A text that does not decode
// ends the stream with an internal error carrying the decoder's message, and ends the upstream.
rx::Publisher<records::AnyValue, realtime::ClientError> decodeResults(rx::Publisher<std::string, realtime::ClientError> texts,
                                                                      const records::RecordType &type);

// The values of a stream of decoded values, as the T they hold.
template<class T, class E>
rx::Publisher<T, E> typedValues(rx::Publisher<records::AnyValue, E> values)
{
    return rx::Publisher<T, E>([values = std::move(values)](rx::Subscriber<T, E> down) {
        return values.subscribe([down](records::AnyValue value) { down.send(records::takeValue<T>(value)); },
                                [down](rx::Completion<E> completion) { down.send(std::move(completion)); });
    });
}

template<class T>
rx::Publisher<T, realtime::ClientError> decodeResults(rx::Publisher<std::string, realtime::ClientError> texts)
{
    return typedValues<T>(decodeResults(std::move(texts), records::recordType<T>()));
}

} // namespace fenlark::backend
