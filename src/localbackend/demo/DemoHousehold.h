#pragma once

#include "localbackend/demo/DemoHouseholdGenerator.h"

namespace fenlark::localbackend {

class LocalDocumentStore;
class TokenAuthority;

// The demo household as a new backend starts with it: the generated household, then what each
// area adds to it. Returns the household's id.
QString seedDemoHousehold(LocalDocumentStore &db, TokenAuthority &tokens, const DemoHouseholdGenerator::Options &options);

} // namespace fenlark::localbackend
