/*
 * Fills in both languages, plays the scene and removes itself once the scene's length has passed,
 * so the animation alone decides how long a message stays.
 */
#include "hosts/desktop/overlays/Message.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "hosts/desktop/overlays/Overlay.h"

namespace tansyfold {

Message::Message(const std::string& english, const std::string& chinese) {
    Scene& scene = addFittedScene(*this, "host/message.csb");
    scene.child<Label>("card/en").setText(english);
    scene.child<Label>("card/zh").setText(chinese);
    scene.play(false);
    run(wait(scene.length()) >> removeSelf());
}

}  // namespace tansyfold
