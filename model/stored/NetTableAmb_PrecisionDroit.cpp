#include "model/stored/NetTableAmb_PrecisionDroit.h"

#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_CopieGroupeUtilisateur.h"
#include "model/tables/TableAmb_CopieUtilisateur.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Salle.h"

namespace vsm {

namespace {

QString HorsBornesPour(uint32_t AGenre) {
    return QStringLiteral("Valeur hors bornes TypeGenrePrecisionDroitPour (%1)").arg(AGenre);
}

} // namespace

TXiClientServeur_* TNetPrecisionDroit::TablePour(TypeGenrePrecisionDroitPour AGenre) const {
    switch (AGenre) {
    case GPDP_GroupeUtilisateur:
        return TableNetDansBase<TXiCopieGroupeUtilisateur>(BaseXi());
    case GPDP_Utilisateur:
        return TableNetDansBase<TXiCopieUtilisateur>(BaseXi());
    case GPDP_ProfilProfesseur:
        return TableNetDansBase<TXiAutorisationProfesseur>(BaseXi());
    case GPDP_Professeur:
        return TableNetDansBase<TXiProfesseur>(BaseXi());
    }
    return nullptr;
}

TXiClientServeur_* TNetPrecisionDroit::TableSur(TypeGenrePrecisionDroitSur AGenre) const {
    switch (AGenre) {
    case GPDS_Cours:
        return TableNetDansBase<TXiCours>(BaseXi());
    case GPDS_Salle:
        return TableNetDansBase<TXiSalle>(BaseXi());
    }
    return nullptr;
}

void TNetPrecisionDroit::PourDepuisNet(const TypeNetPrecisionDroitPour& ANet, TypePrecisionDroitPour& APour,
                                       IPtr<IErreur>& AErreur) {
    APour.Genre = ANet.Genre;
    APour.NumeroPour = 0;
    if (uint32_t(ANet.Genre) > uint32_t(GPDP_Professeur)) {
        AErreur = IPtr<IErreur>(Creer<TErreur>(HorsBornesPour(uint32_t(ANet.Genre))));
        return;
    }
    try {
        TXiClientServeur_* table = TablePour(ANet.Genre);
        APour.NumeroPour = table && ANet.IdentPour != 0 ? table->NumeroDIdent(ANet.IdentPour) : 0;
    } catch (const std::exception&) {
        APour.NumeroPour = 0;
        AErreur = IPtr<IErreur>(Creer<TErreur>(HorsBornesPour(uint32_t(ANet.Genre))));
    }
}

void TNetPrecisionDroit::PourVersNet(const TypePrecisionDroitPour& APour, TypeNetPrecisionDroitPour& ANet,
                                     IPtr<IErreur>& AErreur) {
    ANet.Genre = APour.Genre;
    ANet.IdentPour = 0;
    if (uint32_t(APour.Genre) > uint32_t(GPDP_Professeur)) {
        AErreur = IPtr<IErreur>(Creer<TErreur>(HorsBornesPour(uint32_t(APour.Genre))));
        return;
    }
    try {
        TXiClientServeur_* table = TablePour(APour.Genre);
        ANet.IdentPour = table && APour.NumeroPour != 0 && table->ExisteArticle(APour.NumeroPour)
                             ? table->IdentDeNumero(APour.NumeroPour)
                             : 0;
    } catch (const std::exception&) {
        ANet.IdentPour = 0;
        AErreur = IPtr<IErreur>(Creer<TErreur>(HorsBornesPour(uint32_t(APour.Genre))));
    }
}

void TNetPrecisionDroit::SurDepuisNet(const TypeNetPrecisionDroitSur& ANet, TypePrecisionDroitSur& ASur,
                                      IPtr<IErreur>& AErreur) {
    ASur.Genre = ANet.Genre;
    TXiClientServeur_* table = TableSur(ANet.Genre);
    ASur.NumeroSur = table ? ConvertirIdentEnNumero(table, ANet.IdentSur, true, 0, false, AErreur, Xi()) : 0;
}

void TNetPrecisionDroit::SurVersNet(const TypePrecisionDroitSur& ASur, TypeNetPrecisionDroitSur& ANet,
                                    IPtr<IErreur>& AErreur) {
    ANet.Genre = ASur.Genre;
    TXiClientServeur_* table = TableSur(ASur.Genre);
    ANet.IdentSur = table ? ConvertirNumeroEnIdent(table, ASur.NumeroSur, true, 0, false, AErreur, Xi()) : 0;
}

void TNetPrecisionDroit::CompleterLecture(const TypeNetPrecisionDroit& ASource, TypePrecisionDroit& ADestination,
                                          IPtr<IErreur>& AErreur, uint8_t) {
    PourDepuisNet(ASource.NetPour, ADestination.Pour, AErreur);
    SurDepuisNet(ASource.NetSur, ADestination.Sur, AErreur);
}

void TNetPrecisionDroit::CompleterEcriture(const TypePrecisionDroit& ASource, TypeNetPrecisionDroit& ADestination,
                                           IPtr<IErreur>& AErreur, uint8_t) {
    PourVersNet(ASource.Pour, ADestination.NetPour, AErreur);
    SurVersNet(ASource.Sur, ADestination.NetSur, AErreur);
}

} // namespace vsm
