#pragma once
// Bool parameters that drive simple data-defined clips (the presentation reads them).

#include <map>
#include <string>

#include "platform/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    void SetBool(const std::string& name, bool value) { params_[name] = value; }
    bool GetBool(const std::string& name) const {
        auto it = params_.find(name);
        return it != params_.end() && it->second;
    }
    const std::map<std::string, bool>& parameters() const { return params_; }

private:
    std::map<std::string, bool> params_;
};

}  // namespace engine
