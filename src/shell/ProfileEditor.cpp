#include "shell/ProfileEditor.h"
