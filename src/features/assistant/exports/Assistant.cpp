/*
 * Defines the interface's constructor, which hands the parent to QObject, and its destructor.
 */
#include "features/assistant/exports/Assistant.h"

namespace fenlark::assistant {

Assistant::Assistant(QObject *parent)
    : QObject(parent)
{
}

Assistant::~Assistant() = default;

} // namespace fenlark::assistant
