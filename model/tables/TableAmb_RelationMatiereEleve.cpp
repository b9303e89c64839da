#include "model/tables/TableAmb_RelationMatiereEleve.h"

#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_Matiere.h"

namespace vsm {

void TXiRelationMatiereEleve::DeclarerValeursInterdites() {
    TXiRelationMatiereEleve_Base::DeclarerValeursInterdites();
    InterdireValeurReference(QStringLiteral("NumeroMatiere"), XiMatiere()->GetNumeroMatiereParDefaut());
}

uint32_t TXiRelationMatiereEleve::GetNumero(TypeGenreAnnee AGenreAnnee, uint32_t ANumeroEleve,
                                            uint32_t ANumeroMatiere) {
    TypeRelationMatiereEleve cle;
    cle.GenreAnnee = AGenreAnnee;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexAnneeEleveMatiere->ChercherPremier(cle);
}

uint32_t TXiRelationMatiereEleve::GetNumeroParOrdre(TypeGenreAnnee AGenreAnnee, uint32_t ANumeroEleve,
                                                    uint32_t AOrdre) {
    TypeRelationMatiereEleve cle;
    cle.GenreAnnee = AGenreAnnee;
    cle.NumeroEleve = ANumeroEleve;
    cle.Ordre = AOrdre;
    return FIndexAnneeEleveOrdre->ChercherPremier(cle);
}

uint32_t TXiRelationMatiereEleve::GetNumeroParOrdreAnneeEnCours(uint32_t ANumeroEleve, uint32_t AOrdre) {
    return GetNumeroParOrdre(IA_EnCours, ANumeroEleve, AOrdre);
}

uint32_t TXiRelationMatiereEleve::GetNumeroParMatiereEtOrdre(TypeGenreAnnee AGenreAnnee, uint32_t ANumeroEleve,
                                                             uint32_t ANumeroMatiere, uint32_t AOrdre) {
    TypeRelationMatiereEleve cle;
    cle.NumeroMatiere = ANumeroMatiere;
    cle.GenreAnnee = AGenreAnnee;
    cle.NumeroEleve = ANumeroEleve;
    cle.Ordre = AOrdre;
    return FIndexMatiereAnneeEleveOrdre->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationMatiereEleve::ListerParEleve(uint32_t ANumeroEleve) {
    TypeRelationMatiereEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationMatiereEleve::ListerParMatiere(uint32_t ANumeroMatiere) {
    TypeRelationMatiereEleve cle;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexMatiereAnneeEleveOrdre->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationMatiereEleve::ListerParMatiereEtAnnee(uint32_t ANumeroMatiere,
                                                                   TypeGenreAnnee AGenreAnnee) {
    TypeRelationMatiereEleve cle;
    cle.GenreAnnee = AGenreAnnee;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexAnneeMatiereEleve->ChercherNumeros(cle, 2);
}

uint32_t TXiRelationMatiereEleve::NombreParMatiereEtAnnee(uint32_t ANumeroMatiere, TypeGenreAnnee AGenreAnnee) {
    TypeRelationMatiereEleve cle;
    cle.GenreAnnee = AGenreAnnee;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexAnneeMatiereEleve->CompterEgaux(cle, 2);
}

TCardinalDynArray TXiRelationMatiereEleve::ParcourirDepuisOrdre(uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee,
                                                                uint32_t AOrdre, bool AMatieres) {
    TypeListeCardinal trouves;
    TypeRelationMatiereEleve cle;
    cle.GenreAnnee = AGenreAnnee;
    cle.NumeroEleve = ANumeroEleve;
    cle.Ordre = AOrdre;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexAnneeEleveOrdre, &cle, 3);
    while (curseur.Suivant()) {
        const TypeRelationMatiereEleve* r = Contenu(curseur.FNumero);
        if (r->GenreAnnee != AGenreAnnee || r->NumeroEleve != ANumeroEleve || r->Ordre < AOrdre)
            break;
        trouves.Append(AMatieres ? r->NumeroMatiere : curseur.FNumero);
    }
    return trouves.Items();
}

TCardinalDynArray TXiRelationMatiereEleve::ListerMatieresEleve(uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee,
                                                               uint32_t AOrdre) {
    return ParcourirDepuisOrdre(ANumeroEleve, AGenreAnnee, AOrdre, false);
}

TCardinalDynArray TXiRelationMatiereEleve::ListerNumerosMatieresEleve(uint32_t ANumeroEleve,
                                                                      TypeGenreAnnee AGenreAnnee, uint32_t AOrdre) {
    return ParcourirDepuisOrdre(ANumeroEleve, AGenreAnnee, AOrdre, true);
}

uint32_t TXiRelationMatiereEleve::NombreMatieresEleve(uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee) {
    return uint32_t(ListerNumerosMatieresEleve(ANumeroEleve, AGenreAnnee, 0).Length());
}

} // namespace vsm
