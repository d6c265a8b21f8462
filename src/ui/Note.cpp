/*
 * Each Show takes a new serial, so a hide still waiting for an earlier note finds its number stale
 * and does nothing.
 */
#include "ui/Note.h"

#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace vo {

void Note::Show(std::string words) {
    if (Label* l = text.Get()) l->text = std::move(words);
    gameObject()->SetActive(true);
    HideLater(++serial_);
}

Task Note::HideLater(int serial) {
    co_await WaitForSeconds{seconds};
    if (serial == serial_) gameObject()->SetActive(false);
}

}  // namespace vo
