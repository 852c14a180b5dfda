/* The one compiled copy of the stb_vorbis decoder; everything else includes it header-only. */
#include <stb/stb_vorbis.h>
