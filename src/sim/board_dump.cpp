#include "board/form.h"
