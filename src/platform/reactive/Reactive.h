#pragma once

// Everything of the value streams in one include.
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/CancellableBag.h"
#include "platform/reactive/Completion.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "platform/reactive/Factories.h"
#include "platform/reactive/PassthroughSubject.h"
#include "platform/reactive/Promise.h"
#include "platform/reactive/Publisher.h"
#include "platform/reactive/Subscriber.h"
