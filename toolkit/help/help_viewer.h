// The help viewer: an index window with one button per topic, and a topic window that shows
// one topic's text page by page. Both are top-level windows owned by the window that asked for
// help, so they stay in front of it and go with it; choosing a topic or going back to the
// index replaces one by the other in the same place.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/help/help_file.h"
#include "toolkit/help/help_layout.h"
#include "toolkit/paging.h"
#include "toolkit/window.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace toolkit::help {

// Identifiers of the viewer's buttons; topic n (from 0) has topicButtonId + n.
inline constexpr int topicButtonId = 100;
inline constexpr int contentsButtonId = 900;
inline constexpr int previousPageButtonId = 901;
inline constexpr int nextPageButtonId = 902;
inline constexpr int closeButtonId = 903;

// The viewer's geometry: screen position and outer size, where the text goes (its lines and
// columns are in help_layout.h).
inline constexpr int viewerX = 80;
inline constexpr int viewerY = 40;
inline constexpr int viewerWidth = 600;
inline constexpr int viewerHeight = 560;
inline constexpr int textLeft = 15;
inline constexpr int textTop = 40;
inline constexpr int lineHeight = 17;
inline constexpr int columnWidth = 8; // pixels per character column of a table row

// The window title of the viewer for this file ("Hilfe" when the file names none).
std::string viewerTitle(const HelpFile& file);

class HelpIndexWindow : public Window {
public:
    HelpIndexWindow(Window* owner, std::shared_ptr<const HelpFile> file);
    ~HelpIndexWindow() override;

    std::size_t topicCount() const { return topicButtons_.size(); }
    PushButton& topicButton(std::size_t topic) { return *topicButtons_.at(topic); }
    PushButton& closeButton() { return *closeButton_; }

protected:
    void paintHook(Surface& surface) override;
    void onControl(int controlId, Notification notification) override;
    void onEscape() override;

private:
    std::shared_ptr<const HelpFile> file_;
    std::vector<std::unique_ptr<PushButton>> topicButtons_;
    std::unique_ptr<PushButton> closeButton_; // made after the topics: last by Tab
};

class HelpTopicWindow : public Window {
public:
    HelpTopicWindow(Window* owner, std::shared_ptr<const HelpFile> file, std::size_t topic);
    ~HelpTopicWindow() override;

    std::size_t topic() const { return topic_; }
    std::size_t page() const { return pages_.page(); }
    std::size_t pageCount() const { return pages_.pageCount(); }
    PushButton& contentsButton() { return contentsButton_; }
    PushButton* previousPageButton() { return previousButton_.get(); }
    PushButton* nextPageButton() { return nextButton_.get(); }
    PushButton& closeButton() { return *closeButton_; }

protected:
    void setUpHook() override;
    void paintHook(Surface& surface) override;
    void onControl(int controlId, Notification notification) override;
    void onEscape() override;

private:
    void turnTo(std::size_t page);
    void updatePageButtons();

    std::shared_ptr<const HelpFile> file_;
    std::size_t topic_;
    std::vector<std::string> lines_;
    Paging pages_;
    PushButton contentsButton_;
    std::unique_ptr<PushButton> previousButton_; // only for a topic of more than one page
    std::unique_ptr<PushButton> nextButton_;
    std::unique_ptr<PushButton> closeButton_; // made after the page buttons: last by Tab
};

// The viewer windows owned by `owner` that exist now, oldest first.
std::vector<Window*> viewersOf(const Window& owner);
// The number of viewer window objects alive, whatever their owner.
std::size_t liveViewerCount();
// Closes every viewer window owned by `owner`.
void closeViewersOf(const Window& owner);

} // namespace toolkit::help
