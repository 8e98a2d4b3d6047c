#include "shell/PageSession.h"
