#pragma once

#include <string>
#include <vector>

namespace art {

/// One line of a score.
struct Voice {
    /// "pluck", "bell", "flute", "pad" or "noise".
    std::string instrument;
    /// Steps parted by spaces: a note ("C#4"), a chord ("A3+E4") or a rest (".").
    std::string notes;
    double stepSeconds = 0;
    double noteSeconds = 0;
    double gain = 0;
};

struct Score {
    std::vector<Voice> voices;
    /// A loop ends with its last step, and what still rings then is heard at its start.
    bool loop = false;
};

/// Plays the score and has lame encode it.
void writeMp3(const Score& score, const std::string& file);

}  // namespace art
