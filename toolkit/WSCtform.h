// A titled frame: a panel with "titleString" written into its top edge in the
// application font "font". Children are placed as in a plain form.
// Qt side: toolkit/qt/FormPeers.cpp.
#pragma once

#include "toolkit/WSCform.h"

class WSCtform : public WSCform {
 public:
  WSCtform(WSCbase* parent, const char* name);
  ~WSCtform() override;

 protected:
  std::unique_ptr<tk::Peer> makePeer() override;
};
