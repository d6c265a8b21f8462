// The AppBrain client library: the game only starts it.
#pragma once

namespace vo {

class AppBrainClient {
  public:
    virtual ~AppBrainClient() = default;
    virtual void Init() = 0;
};

}  // namespace vo
