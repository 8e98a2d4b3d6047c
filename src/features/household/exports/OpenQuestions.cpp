/*
 * Gives the interface its constructor and destructor out of line; the questions logic itself lies
 * with whoever implements it.
 */
#include "features/household/exports/OpenQuestions.h"

namespace fenlark::household::questions {

OpenQuestions::OpenQuestions(QObject *parent)
    : QObject(parent)
{
}

OpenQuestions::~OpenQuestions() = default;

} // namespace fenlark::household::questions
