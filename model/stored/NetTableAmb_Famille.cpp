#include "model/stored/NetTableAmb_Famille.h"

#include "model/tables/TableAmb_Famille.h"

#include <iterator>

namespace vsm {

namespace {

constexpr int EssaisNomUnique = 1000;

bool NomPris(TXiFamille* AFamilles, const QString& ANom) {
    if (!AFamilles)
        return false;
    TypeFamille cle;
    cle.Nom = ANom;
    return AFamilles->IndexNom()->ChercherPremier(cle) != 0;
}

uint8_t Un(TypeGenreFamille AGenre) { return uint8_t(1u << AGenre); }

} // namespace

QString NomFamilleUnique(TXiFamille* AFamilles, const QString& ALibelle) {
    QString nom = ALibelle;
    for (int k = 1; k <= EssaisNomUnique && NomPris(AFamilles, nom); ++k)
        nom += QStringLiteral("_%1").arg(k);
    return nom;
}

uint8_t GenresFamilleTEVAvantAmberon(uint8_t AGenre) {
    static constexpr TypeGenreFamille genres[] = {FAM_Aucun,  FAM_Matiere, FAM_Professeur, FAM_Groupe,
                                                  FAM_Classe, FAM_Salle,   FAM_Cours,      FAM_Eleve};
    return Un(AGenre < std::size(genres) ? genres[AGenre] : FAM_Aucun);
}

uint8_t GenresFamilleKORAvantAmberon(uint8_t AGenre) {
    static constexpr TypeGenreFamille genres[] = {FAM_Aucun, FAM_Professeur, FAM_Classe, FAM_Eleve, FAM_Matiere,
                                                  FAM_Groupe};
    return Un(AGenre < std::size(genres) ? genres[AGenre] : FAM_Aucun);
}

void TNetFamilleTEVAvantAmberon::CompleterLecture(const TypeNetFamilleTEVAvantAmberon& ASource,
                                                  TypeFamille& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Nom = NomFamilleUnique(dynamic_cast<TXiFamille*>(Xi()), ASource.Nom);
    ADestination.GenresFamille = GenresFamilleTEVAvantAmberon(ASource.GenreFamille);
}

void TNetFamilleKORAvantAmberon::CompleterLecture(const TypeNetFamilleKORAvantAmberon& ASource,
                                                  TypeFamille& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Nom = NomFamilleUnique(dynamic_cast<TXiFamille*>(Xi()), ASource.Nom);
    ADestination.GenresFamille = GenresFamilleKORAvantAmberon(ASource.GenreFamille);
}

} // namespace vsm
