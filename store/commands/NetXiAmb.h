#pragma once
// The base of the stored tables of a school base, and of the actions run on
// each article read: both keep the school base at hand so that per-table
// conversions reach its other tables.
//
// The school base class does not exist yet: the school base is held as the
// store it derives from (TBaseXi) until it does.

#include "store/commands/NetXiTrans.h"

namespace vsm {

class TNetXiAmb : public TNetXiTrans {
public:
    TNetXiAmb(TNetBase* ANetBase, const std::vector<uint8_t>& ANumeros, const QString& ANom, TXiClientServeur_* AXi,
              TBaseXi* ABaseXi)
        : TNetXiTrans(ANetBase, ANumeros, ANom, AXi, ABaseXi), FBaseXiAmb(ABaseXi) {}

    TBaseXi* BaseXiAmb() const { return FBaseXiAmb; }

private:
    TBaseXi* FBaseXiAmb;
};

class TActionPostLectureArticleAmb : public TActionPostLectureArticle {
public:
    explicit TActionPostLectureArticleAmb(TBaseXi* ABaseXi) : TActionPostLectureArticle(ABaseXi), FBaseXiAmb(ABaseXi) {}

protected:
    TBaseXi* FBaseXiAmb;
};

} // namespace vsm
