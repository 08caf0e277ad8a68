#include "stage/StgBase.h"

namespace stage {

std::vector<engine::MethodDef> StgBase::gaugeMethods() { return {}; }

void StgBase::chkGaugeUp() {}
void StgBase::chkPower(float /*fill*/) {}
float StgBase::setValueRounding(float /*value*/) const { return 0; }
void StgBase::chkKaifukuBtn() {}
void StgBase::ctrlAdButtonShow(bool /*show*/) {}
void StgBase::chkAdPanel() {}
void StgBase::setPowerRecovery(const Args& /*args*/) {}
void StgBase::showVideo() {}
void StgBase::showVideoAfter() {}
Routine StgBase::scPowerRecovery(float /*amount*/) { co_return; }
Routine StgBase::scAdViewPanel() { co_return; }
Routine StgBase::scBeforeVideo() { co_return; }
Routine StgBase::scShowVideoAfter() { co_return; }
Routine StgBase::scOdokasiGimikStart() { co_return; }
Routine StgBase::scOdokasiGimikEnd() { co_return; }
bool StgBase::chkOdokasiGimik() const { return false; }
int StgBase::scLotteryGimmik(int /*n*/) { return 0; }
bool StgBase::drawOdokasi() { return false; }

}  // namespace stage
