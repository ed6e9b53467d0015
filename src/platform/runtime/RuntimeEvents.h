#pragma once
// Things the runtime tells its observers about as they happen: the headless trace, the sound
// of buttons, the presentation.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class UIButton;
class UIText;

class RuntimeEvents {
public:
    template <class... A>
    using List = std::vector<std::function<void(A...)>>;

    List<UIText&> onTextChanged;
    List<UIButton&> onButtonClicked;
    List<GameObject&, bool> onActiveChanged;  ///< an object's own flag changed
    List<Scene&> onSceneLoaded;

    void TextChanged(UIText& t) { Emit(onTextChanged, t); }
    void ButtonClicked(UIButton& b) { Emit(onButtonClicked, b); }
    void ActiveChanged(GameObject& o, bool active) { Emit(onActiveChanged, o, active); }
    void SceneLoaded(Scene& s) { Emit(onSceneLoaded, s); }

private:
    template <class L, class... A>
    static void Emit(const L& list, A&&... args) {
        for (const auto& f : list)
            f(args...);
    }
};

}  // namespace engine
