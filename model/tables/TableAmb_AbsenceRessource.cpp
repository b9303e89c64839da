#include "model/tables/TableAmb_AbsenceRessource.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Professeur.h"
#include "store/xi/ExceptionsXi.h"

namespace vsm {

namespace {

const TypeAbsenceRessource& Existante(const TXiAbsenceRessource_Base& ATable, uint32_t ANumero) {
    const TypeAbsenceRessource* a = ATable.Contenu(ANumero);
    if (!a)
        throw EExceptionArticleInexistant(&ATable, ANumero);
    return *a;
}

} // namespace

// --- Base: lookups by kind

void TXiAbsenceRessource_Base::GetNumerosDeGenre(TypeGenreRessource AGenre, TCardinalDynArray& ANumeros) {
    TypeAbsenceRessource cle;
    cle.GenreRessource = AGenre;
    ANumeros = FIndexGenreDebut->ChercherNumeros(cle, 1);
}

void TXiAbsenceRessource_Base::GetNumerosDeGenres(TypeEnsembleGenresRessource AGenres, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> numeros;
    for (int32_t g = 0; g < cNbGenresRessource; ++g) {
        if (!AGenres.Contient(TypeGenreRessource(g)))
            continue;
        TCardinalDynArray duGenre;
        GetNumerosDeGenre(TypeGenreRessource(g), duGenre);
        numeros.insert(numeros.end(), duGenre.begin(), duGenre.end());
    }
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

bool TXiAbsenceRessource_Base::CouvrePlaces(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) const {
    const TypeAbsenceRessource& a = Existante(*this, ANumero);
    return a.PlaceDebut <= APlaceDebut && APlaceFin <= a.PlaceFin;
}

// --- Declarations

void TXiAbsenceRessource::DeclarerReferences() {
    TXiAbsenceRessource_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("GenreRessource"),
                              QStringLiteral("NumeroRessource"));
}

void TXiAbsenceRessource::DeclarerValeursInterdites() {
    TXiAbsenceRessource_Base::DeclarerValeursInterdites();
    const QString champ = QStringLiteral("NumeroRessource");
    DeclarerValeurInterditeParGenre(champ, uint32_t(TypeGenreRessource::Classe), XiClasse()->NumeroClasseVide());
    DeclarerValeurInterditeParGenre(champ, uint32_t(TypeGenreRessource::Professeur),
                                    XiProfesseur()->NumeroProfesseurParDefaut());
    DeclarerValeurInterditeParGenre(champ, uint32_t(TypeGenreRessource::PartieDivision),
                                    XiPartieDeClasse()->NumeroPartieVide());
}

// --- Lookups

void TXiAbsenceRessource::GetNumerosDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                                TCardinalDynArray& ANumeros) {
    TypeAbsenceRessource cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    ANumeros = FIndexRessourceDebut->ChercherNumeros(cle, 2);
}

void TXiAbsenceRessource::GetNumerosDeRessourceParFin(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                                      TCardinalDynArray& ANumeros) {
    TypeAbsenceRessource cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    ANumeros = FIndexRessourceFin->ChercherNumeros(cle, 2);
}

void TXiAbsenceRessource::GetNumerosDeMotif(uint32_t ANumeroMotif, TCardinalDynArray& ANumeros) {
    TypeAbsenceRessource cle;
    cle.NumeroMotif = ANumeroMotif;
    ANumeros = FIndexMotif->ChercherNumeros(cle, 1);
}

bool TXiAbsenceRessource::ChevauchePlaces(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) const {
    const TypeAbsenceRessource& a = Existante(*this, ANumero);
    return !(a.PlaceFin < APlaceDebut || APlaceFin < a.PlaceDebut);
}

bool TXiAbsenceRessource::ChercherAbsenceSurPlace(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                  uint32_t APlace, uint32_t& AAbsence) {
    AAbsence = 0;
    // Absences ending before the place cannot cover it: start at the first that ends on it.
    TypeAbsenceRessource cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    cle.PlaceFin = APlace;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexRessourceFin, &cle, 3);
    while (curseur.Suivant()) {
        const TypeAbsenceRessource* a = Contenu(curseur.FNumero);
        if (a->GenreRessource != AGenre || a->NumeroRessource != ANumeroRessource)
            break;
        if (a->PlaceDebut <= APlace && APlace <= a->PlaceFin) {
            AAbsence = curseur.FNumero;
            return true;
        }
    }
    return false;
}

bool TXiAbsenceRessource::OntMemeMotif(std::span<const uint32_t> ANumeros) const {
    if (ANumeros.empty())
        return false;
    const uint32_t motif = Existante(*this, ANumeros[0]).NumeroMotif;
    for (std::size_t i = 1; i < ANumeros.size(); ++i)
        if (Existante(*this, ANumeros[i]).NumeroMotif != motif)
            return false;
    return true;
}

bool TXiAbsenceRessource::EstAbsenceAccompagnee(uint32_t ANumero) const {
    const TypeAbsenceRessource* a = Contenu(ANumero);
    return a && GenresAbsencesAccompagnees.Contient(a->GenreRessource) &&
           XiMotifAbsenceRessource()->GetStatutMotif(a->NumeroMotif, TypeGenreRessource::Professeur) ==
               TypeStatutMotif::Accompagnateur;
}

TColor TXiAbsenceRessource::GetCouleur(uint32_t ANumero) const {
    const TypeAbsenceRessource* a = Contenu(ANumero);
    return a ? XiMotifAbsenceRessource()->GetCouleurMotif(a->NumeroMotif) : CouleurMotifAbsente;
}

} // namespace vsm
