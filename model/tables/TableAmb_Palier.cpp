#include "model/tables/TableAmb_Palier.h"

namespace vsm {

uint32_t TXiPalier::ChercherParCode(const QString& ACode) {
    TypePalier cle;
    cle.Code = ACode;
    return IndexCode()->ChercherPremier(cle);
}

uint32_t TXiPalier::ChercherParOrdre(int32_t AOrdre) {
    TypePalier cle;
    cle.Ordre = AOrdre;
    return IndexOrdre()->ChercherPremier(cle);
}

uint32_t TXiPalier::NumeroPalierP1() { return ChercherParCode(QStringLiteral("P1")); }
uint32_t TXiPalier::NumeroPalierP2() { return ChercherParCode(QStringLiteral("P2")); }
uint32_t TXiPalier::NumeroPalierP3() { return ChercherParCode(QStringLiteral("P3")); }
uint32_t TXiPalier::NumeroPalierP4() { return ChercherParCode(QStringLiteral("P4")); }
uint32_t TXiPalier::NumeroPalierP5() { return ChercherParCode(QStringLiteral("P5")); }
uint32_t TXiPalier::NumeroPalierPP() { return ChercherParCode(QStringLiteral("PP")); }

bool TXiPalier::EstPalierDeCode(uint32_t APalier, const char16_t* ACode) {
    return APalier != 0 && ExisteArticle(APalier) && APalier == ChercherParCode(QString::fromUtf16(ACode));
}

bool TXiPalier::EstPalierP1(uint32_t APalier) { return EstPalierDeCode(APalier, u"P1"); }
bool TXiPalier::EstPalierP2(uint32_t APalier) { return EstPalierDeCode(APalier, u"P2"); }
bool TXiPalier::EstPalierP3(uint32_t APalier) { return EstPalierDeCode(APalier, u"P3"); }
bool TXiPalier::EstPalierP4(uint32_t APalier) { return EstPalierDeCode(APalier, u"P4"); }

bool TXiPalier::EstPalierP1P2OuP3(uint32_t APalier) {
    return EstPalierP1(APalier) || EstPalierP2(APalier) || EstPalierP3(APalier);
}

bool TXiPalier::EstPalierP2P3OuP4(uint32_t APalier) {
    return EstPalierP2(APalier) || EstPalierP3(APalier) || EstPalierP4(APalier);
}

void TXiPalier::ListerParOrdre(TCardinalDynArray& ANumeros) { ANumeros = IndexOrdre()->Numeros(); }

QString TXiPalier::NouveauCode() {
    // Each level takes at most one candidate, so the search ends within
    // NombreArticles() + 1 steps.
    uint64_t n = uint64_t(DernierIdent()) + 1;
    QString code = QStringLiteral("Palier") + QString::number(n);
    while (ChercherParCode(code) != 0)
        code = QStringLiteral("Palier") + QString::number(++n);
    return code;
}

bool TXiPalier::EstPalierModifiable(uint32_t APalier) {
    if (!EstModifiable(APalier))
        return false;
    const TypePalier* palier = Contenu(APalier);
    return !(palier->DepuisXML && palier->Code != QStringLiteral("PP"));
}

TypeModeIndexation TXiPalier::DeclIndexIdLPC(const TypePalier& AArticle) {
    return AArticle.IdLPC.isEmpty() ? modeNonIndexe : modeUnique;
}

} // namespace vsm
