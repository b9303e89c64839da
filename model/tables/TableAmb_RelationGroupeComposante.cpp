#include "model/tables/TableAmb_RelationGroupeComposante.h"

#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_PartieDeClasse.h"

namespace vsm {

void TXiRelationGroupeComposante::DeclarerReferences() {
    TXiRelationGroupeComposante_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("GenreComposante"),
                              QStringLiteral("NumeroComposante"));
}

void TXiRelationGroupeComposante::DeclarerValeursInterdites() {
    TXiRelationGroupeComposante_Base::DeclarerValeursInterdites();
    if (FXiGroupe && FXiGroupe->NumeroGroupeVide() != 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroGroupe"), FXiGroupe->NumeroGroupeVide());
}

uint32_t TXiRelationGroupeComposante::GetNumeroRelation(uint32_t ANumeroGroupe, TypeGenreRessource AGenre,
                                                        uint32_t ANumeroComposante) const {
    TypeRelationGroupeComposante cle;
    cle.NumeroGroupe = ANumeroGroupe;
    cle.GenreComposante = AGenre;
    cle.NumeroComposante = ANumeroComposante;
    return FIndexGroupeGenreComposante->ChercherPremier(cle, 3);
}

TCardinalDynArray TXiRelationGroupeComposante::GetNumerosRelationsDuGroupe(uint32_t ANumeroGroupe) const {
    TypeRelationGroupeComposante cle;
    cle.NumeroGroupe = ANumeroGroupe;
    return FIndexGroupeGenreComposante->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationGroupeComposante::GetNumerosRelationsDeComposante(uint32_t ANumeroComposante,
                                                                               TypeGenreRessource AGenre) const {
    TypeRelationGroupeComposante cle;
    cle.GenreComposante = AGenre;
    cle.NumeroComposante = ANumeroComposante;
    return FIndexGenreComposanteGroupe->ChercherNumeros(cle, 2);
}

bool TXiRelationGroupeComposante::EstGroupeSansComposante(uint32_t ANumeroGroupe) const {
    TypeRelationGroupeComposante cle;
    cle.NumeroGroupe = ANumeroGroupe;
    return FIndexGroupeGenreComposante->ChercherPremier(cle, 1) == 0;
}

void TXiRelationGroupeComposante::GetComposantesDuGroupe(uint32_t ANumeroGroupe,
                                                         TypeListeGenreRessourceEtNumero& AListe) const {
    AListe.Clear();
    for (uint32_t n : GetNumerosRelationsDuGroupe(ANumeroGroupe)) {
        const TypeRelationGroupeComposante* r = Contenu(n);
        TypeGenreRessourceEtNumero c;
        c.Init(r->GenreComposante, r->NumeroComposante);
        AListe.Append(c);
    }
}

void TXiRelationGroupeComposante::GetEnsembleComposantesDuGroupe(uint32_t ANumeroGroupe,
                                                                 TypeEnsembleGenreRessourceEtNumero& AEnsemble) const {
    AEnsemble.Clear();
    for (uint32_t n : GetNumerosRelationsDuGroupe(ANumeroGroupe)) {
        const TypeRelationGroupeComposante* r = Contenu(n);
        TypeGenreRessourceEtNumero c;
        c.Init(r->GenreComposante, r->NumeroComposante);
        AEnsemble.Add(c);
    }
}

void TXiRelationGroupeComposante::GetListesComposantesDuGroupe(uint32_t ANumeroGroupe,
                                                               TypeListesRessources& AListes) const {
    ViderListes(AListes);
    for (uint32_t n : GetNumerosRelationsDuGroupe(ANumeroGroupe)) {
        const TypeRelationGroupeComposante* r = Contenu(n);
        if (unsigned(r->GenreComposante) < unsigned(cNbGenresRessource))
            AListes[std::size_t(r->GenreComposante)].Append(r->NumeroComposante);
    }
}

TCardinalDynArray TXiRelationGroupeComposante::GetComposantesDeGenre(TypeGenreRessource AGenre,
                                                                     uint32_t ANumeroGroupe) const {
    TypeRelationGroupeComposante cle;
    cle.NumeroGroupe = ANumeroGroupe;
    cle.GenreComposante = AGenre;
    TypeListeCardinal r;
    for (uint32_t n : FIndexGroupeGenreComposante->ChercherNumeros(cle, 2))
        r.Append(Contenu(n)->NumeroComposante);
    return r.Items();
}

TCardinalDynArray TXiRelationGroupeComposante::GetNumerosComposantes(uint32_t ANumeroGroupe) const {
    TypeListeCardinal r;
    for (uint32_t n : GetNumerosRelationsDuGroupe(ANumeroGroupe))
        r.Append(Contenu(n)->NumeroComposante);
    return r.Items();
}

TCardinalDynArray TXiRelationGroupeComposante::GetPartiesDuGroupeDansClasse(uint32_t ANumeroGroupe,
                                                                            uint32_t ANumeroClasse) const {
    TypeListeCardinal r;
    for (uint32_t partie : GetPartiesDuGroupe(ANumeroGroupe))
        if (FXiPartieDeClasse && FXiPartieDeClasse->GetNumeroClasse(partie) == ANumeroClasse)
            r.Append(partie);
    return r.Items();
}

TypeEnsembleCardinal TXiRelationGroupeComposante::GetClassesConcerneesParGroupe(uint32_t ANumeroGroupe) const {
    TypeEnsembleCardinal classes;
    for (uint32_t n : GetNumerosRelationsDuGroupe(ANumeroGroupe)) {
        const TypeRelationGroupeComposante* r = Contenu(n);
        if (r->GenreComposante == TypeGenreRessource::Classe)
            classes.Add(r->NumeroComposante);
        else if (r->GenreComposante == TypeGenreRessource::PartieDivision && FXiPartieDeClasse)
            classes.Add(FXiPartieDeClasse->GetNumeroClasse(r->NumeroComposante));
    }
    return classes;
}

TCardinalDynArray TXiRelationGroupeComposante::GetNumerosGroupesDeComposante(TypeGenreRessource AGenre,
                                                                             uint32_t ANumero) const {
    TypeListeCardinal r;
    for (uint32_t n : GetNumerosRelationsDeComposante(ANumero, AGenre))
        r.Append(Contenu(n)->NumeroGroupe);
    return r.Items();
}

TCardinalDynArray TXiRelationGroupeComposante::GetNumerosGroupesDeComposantes(TypeGenreRessource AGenre,
                                                                              std::span<const uint32_t> ANumeros) const {
    TypeEnsembleCardinal groupes;
    for (uint32_t c : ANumeros)
        for (uint32_t g : GetNumerosGroupesDeComposante(AGenre, c))
            groupes.Add(g);
    return groupes.Items();
}

void TXiRelationGroupeComposante::GetGroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumero,
                                                         TypeListeGenreRessourceEtNumero& AListe) const {
    AListe.Clear();
    for (uint32_t g : GetNumerosGroupesDeComposante(AGenre, ANumero)) {
        TypeGenreRessourceEtNumero c;
        c.Init(TypeGenreRessource::Groupe, g);
        AListe.Append(c);
    }
}

} // namespace vsm
