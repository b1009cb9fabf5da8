/*
 * Gathers three installed fonts as links in a temporary folder and runs the font service on it,
 * for as long as the object lives.
 */
#pragma once

#include "runtime/text/Fonts.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace runtime::text {

/// The font service on the files of the installed packages.
class InstalledFonts {
public:
    InstalledFonts() {
        // The body runs after fonts_ has been constructed on the still empty folder, so the links
        // appear only afterwards.
        for (const std::filesystem::path file : {"/usr/share/fonts/opentype/lobstertwo/LobsterTwo-Italic.otf",
                                                 "/usr/share/fonts/truetype/lato/Lato-BoldItalic.ttf",
                                                 "/usr/share/fonts/opentype/font-awesome/FontAwesome.otf"})
            std::filesystem::create_symlink(file, folder_ / file.filename());
    }

private:
    // Has to stay before fonts_, whose initialiser uses its path.
    support::TemporaryFolder folder_;
    Fonts fonts_{folder_ / "", "/usr/share/hyphen/hyph_en_US.dic"};
};

} // namespace runtime::text
