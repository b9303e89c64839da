#include "model/settings/ParametresBrevet.h"

namespace vsm {

namespace {
const QString NomGenre = QStringLiteral("GSAM");
const QString NomSeuil = QStringLiteral("SAM");
} // namespace

void TParametresBrevet::Initialiser() {
    FArrondiGeneral = ArrondiAuPlusProche;
    ReinitialiserSeuilsAffectation();
    FMasquerMatiereHistoireDesArts = false;
}

void TParametresBrevet::ReinitialiserSeuilsAffectation() {
    FSeuilAffectationMaitrise = {cSeuilMaitriseDefaut, cSeuilAvisDefaut};
}

uint32_t TParametresBrevet::GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenreAffectationAuto) const {
    return AGenreAffectationAuto < cNbGenresAffectationAuto ? FSeuilAffectationMaitrise[AGenreAffectationAuto] : 0;
}

void TParametresBrevet::SetArrondiGeneral(TypeArrondi AValeur) {
    if (AValeur > ArrondiParExces || AValeur == FArrondiGeneral)
        return;
    SauvegarderAvantModification();
    FArrondiGeneral = AValeur;
    JournaliserValeur(cIndexArrondiGeneral, CreerParametreCardinal(AValeur));
}

void TParametresBrevet::SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenreAffectationAuto, uint32_t ASeuil) {
    if (AGenreAffectationAuto >= cNbGenresAffectationAuto || FSeuilAffectationMaitrise[AGenreAffectationAuto] == ASeuil)
        return;
    SauvegarderAvantModification();
    FSeuilAffectationMaitrise[AGenreAffectationAuto] = ASeuil;
    if (!SansJournalisation())
        JournaliserModification(cIndexSeuilAffectationMaitrise,
                                {CreerParametreCardinal(AGenreAffectationAuto, NomGenre),
                                 CreerParametreCardinal(ASeuil, NomSeuil)});
}

void TParametresBrevet::SetMasquerMatiereHistoireDesArts(bool AValeur) {
    ChangerBooleen(FMasquerMatiereHistoireDesArts, AValeur, cIndexMasquerMatiereHistoireDesArts);
}

void TParametresBrevet::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    switch (AIndex) {
    case cIndexArrondiGeneral: {
        const uint32_t arrondi = AParametres.GetCardinal(QString());
        if (arrondi <= ArrondiParExces)
            SetArrondiGeneral(TypeArrondi(arrondi));
        break;
    }
    case cIndexSeuilAffectationMaitrise: {
        const uint32_t genre = AParametres.GetCardinal(NomGenre);
        if (genre < uint32_t(cNbGenresAffectationAuto))
            SetSeuilAffectationMaitrise(TypeGenreAffectationAuto(genre), AParametres.GetCardinal(NomSeuil));
        break;
    }
    case cIndexMasquerMatiereHistoireDesArts:
        SetMasquerMatiereHistoireDesArts(AParametres.GetBoolean(QString()));
        break;
    default:
        break;
    }
}

} // namespace vsm
