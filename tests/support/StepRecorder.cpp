/*
 * Runs one drawing step inside an expose of a hidden 1448 × 1024 drawing area and returns what a
 * DrawRecorder captured. It also filters recorded lines and sets the view globals to a standard
 * state. recordStep points view_area at that area and currentStep at the step. runCurrentStep, the
 * area's expose procedure, calls the step during exposeInto.
 */
#include "support/StepRecorder.h"

#include <algorithm>

#include "toolkit/WSCvdrawingArea.h"
#include "view/ViewState.h"
#include "view/ViewWidgets.h"

namespace support {

namespace {

// This is null outside recordStep, so an expose at any other time draws nothing.
const std::function<void()>* currentStep = nullptr;

void runCurrentStep(WSCbase*) {
  if (currentStep) (*currentStep)();
}

WSCvdrawingArea& theStepArea() {
  // The area is made once on first use and is never deleted.
  static WSCvdrawingArea* area = [] {
    auto* a = new WSCvdrawingArea(nullptr, "step_area");
    a->setProperty("width", 1448L);
    a->setProperty("height", 1024L);
    a->addProcedureV("step", "runCurrentStep", runCurrentStep, WSEV_EXPOSE);
    return a;
  }();
  return *area;
}

}  // namespace

WSCvdrawingArea* stepArea() {
  return &theStepArea();
}

DrawRecorder recordStep(const std::function<void()>& step) {
  WSCvdrawingArea* const previous = view_area;
  view_area = stepArea();
  // Only the step's address is stored, so the step must outlive exposeInto. Both globals are
  // restored after the expose.
  currentStep = &step;
  DrawRecorder recorder;
  stepArea()->exposeInto(&recorder);
  currentStep = nullptr;
  view_area = previous;
  return recorder;
}

std::vector<std::string> linesWith(const std::vector<std::string>& lines, std::string_view part) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) out.push_back(l);
  return out;
}

std::vector<std::string> linesFrom(const std::vector<std::string>& lines, std::string_view first,
                                   int count) {
  const auto at = std::find(lines.begin(), lines.end(), first);
  // When first is missing, at equals end and the range is empty. Otherwise count is cut down to
  // the number of lines left.
  const auto end = at + std::min<std::ptrdiff_t>(count, lines.end() - at);
  return std::vector<std::string>(at, end);
}

void standardViewState() {
  ResetViewState(1448, 1024);
  bp_switch_flag = 0;
  title_language = 0;
  huge_font = huge_num = huge_ppv = ones_own_child = false;
  cno_invisible = enrlvl_invisible = qv_invisible = active_invisible = false;
  gpv_invisible = bp_cal_invisible = false;
  title_caution_flag = false;
  // Every page table entry and page button number is cleared, so no pages remain from an earlier
  // case.
  for (auto& column : page_tbl)
    std::fill(std::begin(column), std::end(column), false);
  for (auto& column : page_btn_num)
    std::fill(std::begin(column), std::end(column), 0);
  title_page_max = 0;
}

}  // namespace support
