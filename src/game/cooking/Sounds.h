#pragma once

/// The sounds that several recipes share.
namespace tansyfold {

/// A stove's switch, and the knob that the oven and some stoves have instead.
inline constexpr char kSwitchSound[] = "QX/CF/tudoushalan/kaiguan.mp3";
inline constexpr char kKnobSound[] = "QX/CF/huangyoutudou/kaiguan.mp3";
inline constexpr char kBurningSound[] = "QX/CF/huangyoutudou/kaoxiang.mp3";
inline constexpr char kSizzlingSound[] = "QX/CF/zhaxia/zha.mp3";
inline constexpr char kStirringSound[] = "QX/CF/galiji/chao.mp3";
inline constexpr char kMixerSound[] = "QX/CF/jiaoban.mp3";
inline constexpr char kPeelingSound[] = "QX/CF/tudoushalan/bopi.mp3";
inline constexpr char kPouringSound[] = "daoshui.mp3";
inline constexpr char kSprinklingSound[] = "daotang.mp3";
/// Food goes into a pan or comes out of it.
inline constexpr char kPlopSound[] = "QX/CF/tudoushalan/lao.mp3";

/// Peeling and stirring ask for their sound at every move, and get it once in this many seconds.
inline constexpr float kWorkSoundPause = 2;

}  // namespace tansyfold
