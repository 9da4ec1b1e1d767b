#pragma once
// The fixed credit and documentation texts the applet tags carry: neutral, our own.
namespace orvanta::effects {

inline constexpr const char* ScrollNotice =
    "Smooth scrolling text applet, free to use on any page. Credits: the Orvanta Project.";
inline constexpr const char* ClockCopyright =
    "Clock applet, free to use on any page. Credits: the Orvanta Project.";
inline constexpr const char* ClockDocumentation =
    "Documentation found at: https://orvanta.example.org/applets/clock.html";
inline constexpr const char* SoundCopyright =
    "Sound applet, free to use on any page. Credits: the Orvanta Project.";
inline constexpr const char* SoundDocumentation =
    "Documentation found at: https://orvanta.example.org/applets/sound.html";

inline constexpr const char* TyperCopyright =
    "Typewriter text applet, free to use on any page. Credits: the Orvanta Project.";
inline constexpr const char* TyperDocumentation =
    "Documentation found at: https://orvanta.example.org/applets/typewriter.html";
inline constexpr const char* TyperUrl = "https://orvanta.example.org/";

// Where a dynamic button goes when no URL was given.
inline constexpr const char* ButtonDefaultUrl = "https://orvanta.example.org/";

} // namespace orvanta::effects

namespace orvanta::effects {

// The animation applet's, one text for the editor and both wizards.
inline constexpr const char* AnimationCopyright =
    "Animation applet, free to use on any page. Credits: the Orvanta Project.";
inline constexpr const char* AnimationDocumentation =
    "Documentation found at: https://orvanta.example.org/applets/animation.html";

} // namespace orvanta::effects

namespace orvanta::effects {

inline constexpr const char* FadeNotice =
    "Fading text applet, free to use on any page. Credits: the Orvanta Project, https://orvanta.example.org/";

} // namespace orvanta::effects

namespace orvanta::effects {

inline constexpr const char* TickerCourtesy =
    "Ticker applet, free to use on any page. Courtesy of the Orvanta Project, https://orvanta.example.org/";

} // namespace orvanta::effects
