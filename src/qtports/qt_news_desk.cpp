/*
 * Turns an hour's news into one toast, and shows nothing when the text is empty.
 */
#include "qtports/qt_news_desk.h"

#include "actions/news_text.h"
#include "ui/dialogs/alert.h"

namespace orvan {

void QtNewsDesk::ShowNews(const HourNews& news) {
  const std::string toast = actions::NewsToast(news);
  if (!toast.empty()) ui::Alert::ShowToast(toast);
}

}  // namespace orvan
