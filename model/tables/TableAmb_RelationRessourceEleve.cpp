#include "model/tables/TableAmb_RelationRessourceEleve.h"

#include "core/containers/EnsembleCardinal.h"
#include "core/containers/ListeCardinal.h"

namespace vsm {

namespace {

bool Rencontre(const TypeRelationRessourceEleve& ARelation, TDateTime ADateDebut, TDateTime ADateFin) {
    return ARelation.DateDebut <= ADateFin && ARelation.DateFin >= ADateDebut;
}

} // namespace

void TXiRelationRessourceEleve::DeclarerReferences() {
    TXiRelationRessourceEleve_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("GenreRessource"),
                              QStringLiteral("NumeroRessource"));
}

void TXiRelationRessourceEleve::InitialiserArticleVide(TypeRelationRessourceEleve& AArticle) {
    TXiRelationRessourceEleve_Base::InitialiserArticleVide(AArticle);
    AArticle.GenreRessource = TypeGenreRessource::Classe;
    AArticle.DateFin = cDateFinOuverte;
}

// --- By key

uint32_t TXiRelationRessourceEleve::GetNumeroRelation(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                      uint32_t ANumeroEleve, TDateTime ADateFin) const {
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    cle.NumeroEleve = ANumeroEleve;
    cle.DateFin = ADateFin;
    return FIndexRessourceEleveFin->ChercherPremier(cle, 4);
}

TCardinalDynArray TXiRelationRessourceEleve::GetNumerosRelationsDeRessource(uint32_t ANumeroRessource,
                                                                            TypeGenreRessource AGenre) const {
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    return FIndexRessourceFinEleve->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationRessourceEleve::GetNumerosRelationsDeEleve(uint32_t ANumeroEleve) const {
    TypeRelationRessourceEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexEleveGenreFin->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationRessourceEleve::GetNumerosRelationsEleveRessource(uint32_t ANumeroEleve,
                                                                               TypeGenreRessource AGenre,
                                                                               uint32_t ANumeroRessource) const {
    TypeRelationRessourceEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    return FIndexEleveRessourceFin->ChercherNumeros(cle, 3);
}

TCardinalDynArray TXiRelationRessourceEleve::GetNumerosRelationsEleveDeGenre(TypeGenreRessource AGenre,
                                                                             uint32_t ANumeroEleve) const {
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = AGenre;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexGenreEleve->ChercherNumeros(cle, 2);
}

uint32_t TXiRelationRessourceEleve::GetPremiereRelationEleveDeGenre(TypeGenreRessource AGenre,
                                                                    uint32_t ANumeroEleve) const {
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = AGenre;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexGenreEleve->ChercherPremier(cle, 2);
}

// --- Over a span of dates

TCardinalDynArray TXiRelationRessourceEleve::SurPeriode(TIndexComparaison<TypeRelationRessourceEleve>* AIndex,
                                                        const TypeRelationRessourceEleve& ACle, int32_t ANiveau,
                                                        TDateTime ADateDebut, TDateTime ADateFin,
                                                        bool APremierSeulement) const {
    TypeListeCardinal liste;
    for (uint32_t n : AIndex->ChercherNumeros(ACle, ANiveau)) {
        if (Rencontre(*Contenu(n), ADateDebut, ADateFin)) {
            liste.Append(n);
            if (APremierSeulement)
                break;
        }
    }
    return liste.Items();
}

TCardinalDynArray TXiRelationRessourceEleve::GetRelationsEleveDeGenreSurPeriode(uint32_t ANumeroEleve,
                                                                                TypeGenreRessource AGenre,
                                                                                TDateTime ADateDebut,
                                                                                TDateTime ADateFin) const {
    TypeRelationRessourceEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.GenreRessource = AGenre;
    return SurPeriode(FIndexEleveGenreFin, cle, 2, ADateDebut, ADateFin);
}

bool TXiRelationRessourceEleve::EleveAUneClasseSurPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                          TDateTime ADateFin) const {
    TypeRelationRessourceEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.GenreRessource = TypeGenreRessource::Classe;
    return !SurPeriode(FIndexEleveGenreFin, cle, 2, ADateDebut, ADateFin, true).empty();
}

TCardinalDynArray TXiRelationRessourceEleve::ChampSurPeriode(TIndexComparaison<TypeRelationRessourceEleve>* AIndex,
                                                             const TypeRelationRessourceEleve& ACle,
                                                             bool (*AMemeCle)(const TypeRelationRessourceEleve&,
                                                                              const TypeRelationRessourceEleve&),
                                                             uint32_t TypeRelationRessourceEleve::*AChamp,
                                                             TDateTime ADateDebut, TDateTime ADateFin) const {
    // Memberships ending before the span cannot meet it: start at the first ending in it.
    TypeRelationRessourceEleve cle = ACle;
    cle.DateFin = ADateDebut;
    TypeEnsembleCardinal valeurs;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(AIndex, &cle, 3);
    while (curseur.Suivant()) {
        const TypeRelationRessourceEleve* r = Contenu(curseur.FNumero);
        if (!AMemeCle(*r, ACle))
            break;
        if (Rencontre(*r, ADateDebut, ADateFin))
            valeurs.Add(r->*AChamp);
    }
    return valeurs.Items();
}

TCardinalDynArray TXiRelationRessourceEleve::GetRessourcesEleveSurPeriode(uint32_t ANumeroEleve,
                                                                          TypeGenreRessource AGenre,
                                                                          TDateTime ADateDebut,
                                                                          TDateTime ADateFin) const {
    TypeRelationRessourceEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.GenreRessource = AGenre;
    return ChampSurPeriode(
        FIndexEleveGenreFin, cle,
        [](const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B) {
            return A.NumeroEleve == B.NumeroEleve && A.GenreRessource == B.GenreRessource;
        },
        &TypeRelationRessourceEleve::NumeroRessource, ADateDebut, ADateFin);
}

TCardinalDynArray TXiRelationRessourceEleve::GetElevesDeRessourceSurPeriode(uint32_t ANumeroRessource,
                                                                            TypeGenreRessource AGenre,
                                                                            TDateTime ADateDebut,
                                                                            TDateTime ADateFin) const {
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    return ChampSurPeriode(
        FIndexRessourceFinEleve, cle,
        [](const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B) {
            return A.GenreRessource == B.GenreRessource && A.NumeroRessource == B.NumeroRessource;
        },
        &TypeRelationRessourceEleve::NumeroEleve, ADateDebut, ADateFin);
}

TCardinalDynArray TXiRelationRessourceEleve::GetNumerosRelationsDeGenreSurPeriode(TypeGenreRessource AGenre,
                                                                                  TDateTime ADateDebut,
                                                                                  TDateTime ADateFin) const {
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = AGenre;
    return SurPeriode(FIndexRessourceFinEleve, cle, 1, ADateDebut, ADateFin);
}

TCardinalDynArray TXiRelationRessourceEleve::GetNumerosRelationsDeRessourceSurPeriode(TypeGenreRessource AGenre,
                                                                                      uint32_t ANumeroRessource,
                                                                                      TDateTime ADateDebut,
                                                                                      TDateTime ADateFin) const {
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    return SurPeriode(FIndexRessourceFinEleve, cle, 2, ADateDebut, ADateFin);
}

TCardinalDynArray TXiRelationRessourceEleve::GetNumerosRelationsRessourceEleveSurPeriode(
    TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve, TDateTime ADateDebut,
    TDateTime ADateFin) const {
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    cle.NumeroEleve = ANumeroEleve;
    return SurPeriode(FIndexRessourceEleveFin, cle, 3, ADateDebut, ADateFin);
}

TCardinalDynArray TXiRelationRessourceEleve::GetRelationsIncoherentes(TypeGenreRessource AGenre) const {
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = AGenre;
    TypeListeCardinal liste;
    for (uint32_t n : FIndexRessourceEleveFin->ChercherNumeros(cle, 1)) {
        const TypeRelationRessourceEleve* r = Contenu(n);
        if (r->DateDebut > r->DateFin)
            liste.Append(n);
    }
    return liste.Items();
}

} // namespace vsm
