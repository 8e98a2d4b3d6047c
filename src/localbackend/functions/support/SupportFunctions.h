#pragma once

namespace fenlark::localbackend {

class FunctionTable;

// Reports from the app's contact form: a bug, feedback or a question, kept in the database with
// who sent it and from which household, for a review nobody runs here. Any signed-in person may
// send one, a viewer too.
void registerSupportFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
