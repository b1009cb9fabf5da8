#pragma once

#include "art/bake/Package.hpp"

/// The packages that hold the game's typefaces. Each one's probe is the file that the game uses.
namespace art::fonts {

inline const bake::Package title{"fonts-lobstertwo", "/usr/share/fonts/opentype/lobstertwo/LobsterTwo-Italic.otf"};
inline const bake::Package body{"fonts-lato", "/usr/share/fonts/truetype/lato/Lato-BoldItalic.ttf"};
inline const bake::Package icons{"fonts-font-awesome", "/usr/share/fonts/opentype/font-awesome/FontAwesome.otf"};
inline const bake::Package hyphenation{"hyphen-en-us", "/usr/share/hyphen/hyph_en_US.dic"};

/// Heavier cuts, which only the baker uses.
inline const bake::Package heavyTitle{title.name, "/usr/share/fonts/opentype/lobstertwo/LobsterTwo-BoldItalic.otf"};
inline const bake::Package heavyBody{body.name, "/usr/share/fonts/truetype/lato/Lato-Black.ttf"};

} // namespace art::fonts
