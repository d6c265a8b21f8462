/*
 * Releases sprite textures through the surface, and uploads the soft dot on first use, retrying
 * after a failed upload.
 */
#include "platform/web/WebTextures.h"

namespace vo {

WebTextures::~WebTextures() {
    DropAll();
    Drop(dot_);
}

void WebTextures::Drop(Texture& t) {
    if (t.id) surface_.Destroy(t.id);
    t = {};
}

const WebTextures::Texture* WebTextures::SoftDot() {
    if (dot_.id) return &dot_;
    dot_ = Upload(SoftDotBitmap());
    return dot_.id ? &dot_ : nullptr;
}

}  // namespace vo
