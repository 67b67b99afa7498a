#include "runtime/sdl/quiet_alsa.h"

#ifdef ORVO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace runtime::sdl {

#ifdef ORVO_HAVE_ALSA
namespace {
// SDL opens the same libasound that we link, so the handler set here is the one it reports
// through.
void ignore(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietAlsa() { snd_lib_error_set_handler(&ignore); }
#else
void quietAlsa() {}
#endif

}  // namespace runtime::sdl
