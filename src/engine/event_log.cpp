// The event log: the short list of dated texts the home screen shows, newest first.

#include "model/orvan_global.h"
#include "ports/ports.h"

namespace orvan {

void OrvanGlobal::AddMessage(const std::string& text) {
  messageList.insert(messageList.begin(), "元年 " + timeDate.ToLogDate() + "  " + text);
  if (messageList.size() > kMaxMessages) messageList.pop_back();
  Platform::Get().uiQueue->Post([] { Platform::Get().broadcaster->Broadcast("ShowMessage", "1"); });
}

}  // namespace orvan
