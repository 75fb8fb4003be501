// Results kept aside while a change runs that may be taken back whole.
#include "engine/pitchlog.h"

namespace kelvane {

void Pitchlog::HoldResults(bool hold) {
  held_results_.reset();
  if (!hold) return;
  if (!results_ || !results_->HasRoot()) throw kelvane::Error(ErrorKind::ObjectMissing, "no results are loaded");
  held_results_ = std::make_shared<xml::Document>(results_->Copy());
  held_changed_ = results_changed_;
}

bool Pitchlog::RestoreHeldResults() {
  if (!held_results_) return false;
  results_ = std::move(held_results_);
  held_results_.reset();
  groups_ = results_->Root().FirstChild("groups");
  results_changed_ = held_changed_;
  return true;
}

}  // namespace kelvane
