#include "toolkit/help/help_viewer.h"

#include "charset/cp1252_literal.h"
#include "toolkit/help/help_layout.h"
#include "toolkit/surface.h"

#include <algorithm>
#include <string>

namespace toolkit::help {
namespace {

// Twelve buttons from textTop end at 40 + 11 * 30 + 25 = 395, clear of the button row at 490.
constexpr std::size_t topicsPerColumn = 12;
constexpr int buttonHeight = 25;
constexpr int buttonRowY = 490;
constexpr int topicButtonStep = 30;
constexpr int topicButtonWidth = 270;
constexpr int topicColumnStep = 285;
constexpr std::string_view indexHeading = "Bitte wählen Sie ein Thema:"_cp1252;

// The viewer windows that are open, so that a new help call can replace them.
std::vector<Window*>& openViewers() {
    static std::vector<Window*> viewers;
    return viewers;
}

void forgetViewer(Window* viewer) {
    auto& viewers = openViewers();
    viewers.erase(std::remove(viewers.begin(), viewers.end(), viewer), viewers.end());
}

// A button caption shows an "&" only when it is doubled.
std::string buttonCaption(const std::string& text) {
    // "Zweites & letztes" becomes "Zweites && letztes". Only captions need this; paintHook draws
    // the title unchanged.
    std::string caption;
    for (char c : text) {
        caption += c;
        if (c == '&')
            caption += '&';
    }
    return caption;
}

void placeViewer(Window& viewer) {
    auto& attributes = viewer.attributes();
    attributes.style = ownedWindowStyle | Style::SystemMenu;
    attributes.x = viewerX;
    attributes.y = viewerY;
    attributes.width = viewerWidth;
    attributes.height = viewerHeight;
    viewer.disableAutoCreate();
    // The list holds plain pointers, so the destructor of a window placed here has to call
    // forgetViewer.
    openViewers().push_back(&viewer);
}

// Each run of a line at the column where it starts.
void drawLine(Surface& surface, int y, std::string_view line) {
    for (const auto& run : splitIntoRuns(line))
        surface.textOut(textLeft + static_cast<int>(run.column) * columnWidth, y, run.text);
}

std::unique_ptr<PushButton> makeTopicButton(Window* index, const HelpTopic& topic, std::size_t n) {
    const int column = static_cast<int>(n / topicsPerColumn);
    const int row = static_cast<int>(n % topicsPerColumn);
    return std::make_unique<PushButton>(
        index, topicButtonId + static_cast<int>(n), buttonCaption(topic.title),
        Rect{textLeft + column * topicColumnStep, textTop + row * topicButtonStep, topicButtonWidth,
             buttonHeight});
}

std::unique_ptr<PushButton> makeCloseButton(Window* viewer) {
    return std::make_unique<PushButton>(viewer, closeButtonId, "Schließen"_cp1252,
                                        Rect{470, buttonRowY, 100, buttonHeight});
}

} // namespace

std::string viewerTitle(const HelpFile& file) {
    return file.windowTitle.empty() ? std::string("Hilfe") : file.windowTitle;
}

std::vector<Window*> viewersOf(const Window& owner) {
    std::vector<Window*> viewers;
    for (Window* viewer : openViewers())
        if (viewer->parent() == &owner && viewer->exists())
            viewers.push_back(viewer);
    return viewers;
}

std::size_t liveViewerCount() {
    return openViewers().size();
}

void closeViewersOf(const Window& owner) {
    // Walks the copy that viewersOf returns, because closing a viewer can destroy it, and its
    // destructor erases from the shared list.
    for (Window* viewer : viewersOf(owner))
        viewer->close();
}

// viewerTitle can still read `file`, as the base class is initialized before file_ takes the
// pointer over.
HelpIndexWindow::HelpIndexWindow(Window* owner, std::shared_ptr<const HelpFile> file)
    : Window(owner, viewerTitle(*file)), file_(std::move(file)) {
    placeViewer(*this);
    for (std::size_t n = 0; n < file_->topics.size(); ++n)
        topicButtons_.push_back(makeTopicButton(this, file_->topics[n], n));
    closeButton_ = makeCloseButton(this);
}

HelpIndexWindow::~HelpIndexWindow() {
    forgetViewer(this);
}

void HelpIndexWindow::paintHook(Surface& surface) {
    surface.textOut(textLeft, 12, indexHeading);
}

void HelpIndexWindow::onControl(int controlId, Notification notification) {
    if (notification != Notification::Clicked)
        return;
    if (controlId == closeButtonId) {
        close();
        return;
    }
    // An id below topicButtonId wraps to a huge number in this cast, so the id itself is compared
    // as well.
    const auto topic = static_cast<std::size_t>(controlId - topicButtonId);
    if (controlId >= topicButtonId && topic < file_->topics.size()) {
        // The topic window gets this window's parent as its owner, so it doesn't go when the index
        // closes. If it can't appear, the index stays open.
        if (makeAppear(std::make_unique<HelpTopicWindow>(parent(), file_, topic)) != nullptr)
            close();
    }
}

void HelpIndexWindow::onEscape() {
    close();
}

HelpTopicWindow::HelpTopicWindow(Window* owner, std::shared_ptr<const HelpFile> file,
                                 std::size_t topic)
    : Window(owner, viewerTitle(*file)), file_(std::move(file)), topic_(topic),
      lines_(layoutTopic(file_->topics.at(topic), viewerColumns)),
      pages_(viewerLinesPerPage, lines_.size()),
      contentsButton_(this, contentsButtonId, "Inhalt",
                      Rect{textLeft, buttonRowY, 100, buttonHeight}) {
    placeViewer(*this);
    if (pageCount() > 1) {
        previousButton_ =
            std::make_unique<PushButton>(this, previousPageButtonId, "<< Zurück"_cp1252,
                                         Rect{130, buttonRowY, 100, buttonHeight});
        nextButton_ = std::make_unique<PushButton>(this, nextPageButtonId, "Weiter >>",
                                                   Rect{245, buttonRowY, 100, buttonHeight});
    }
    closeButton_ = makeCloseButton(this);
}

HelpTopicWindow::~HelpTopicWindow() {
    forgetViewer(this);
}

void HelpTopicWindow::setUpHook() {
    Window::setUpHook();
    // Sets the first state of the buttons: on page 0 the previous button is disabled.
    updatePageButtons();
}

void HelpTopicWindow::paintHook(Surface& surface) {
    surface.textOut(textLeft, 12, file_->topics[topic_].title);
    const PageRange range = pages_.lines();
    // Rows count from the top of the page, so the third line of any page is drawn at y = 40 + 2 *
    // 17 = 74.
    for (std::size_t row = 0; row < range.count; ++row)
        drawLine(surface, textTop + static_cast<int>(row) * lineHeight, lines_[range.first + row]);
    if (pageCount() > 1) {
        surface.textOut(360, buttonRowY + 4,
                        "Seite " + std::to_string(page() + 1) + " von " +
                            std::to_string(pageCount()));
    }
}

void HelpTopicWindow::onControl(int controlId, Notification notification) {
    if (notification != Notification::Clicked)
        return;
    switch (controlId) {
    case contentsButtonId:
        if (makeAppear(std::make_unique<HelpIndexWindow>(parent(), file_)) != nullptr)
            close();
        break;
    case previousPageButtonId:
        if (pages_.hasPreviousPage())
            turnTo(pages_.previousPage());
        break;
    case nextPageButtonId:
        if (pages_.hasNextPage())
            turnTo(pages_.nextPage());
        break;
    case closeButtonId:
        close();
        break;
    default:
        break;
    }
}

void HelpTopicWindow::onEscape() {
    close();
}

void HelpTopicWindow::turnTo(std::size_t page) {
    // The page changes first, since both the button states and the next paint are taken from
    // pages_.
    pages_.turnTo(page);
    updatePageButtons();
    invalidate();
}

void HelpTopicWindow::updatePageButtons() {
    // Both buttons are made together or not at all, so one null test covers the two.
    if (previousButton_ != nullptr) {
        previousButton_->setEnabled(pages_.hasPreviousPage());
        nextButton_->setEnabled(pages_.hasNextPage());
    }
}

} // namespace toolkit::help
