#include "model/tables/TableAmb_Classe.h"

#include "core/containers/TypesUtiles.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Professeur.h"

#include <algorithm>
#include <vector>

namespace vsm {

// --- The empty class

uint32_t TXiClasse::GetNumeroClasseVideDOrigine() {
    TypeClasse cle;
    cle.OrigineCreation = OCCL_Vide;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

TypeModeIndexation TXiClasse::DeclIndexOrigineCreation(const TypeClasse& AArticle) {
    return AArticle.OrigineCreation == OCCL_Vide ? modeUnique : modeNonIndexe;
}

TCardinalDynArray TXiClasse::SansClasseVide(const TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> r;
    r.reserve(ANumeros.size());
    for (uint32_t n : ANumeros)
        if (!EstClasseVide(n))
            r.push_back(n);
    return VersCardinalDynArray(r);
}

// --- Defaults and forbidden values

void TXiClasse::InitialiserArticleVide(TypeClasse& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCCL_Utilisateur;
    if (const TParametresNotation* notation = ParametresNotation())
        AArticle.GenreNotation = notation->NotationParDefaut();
    AArticle.NumeroEtablissementBase =
        FXiEtablissementBase ? FXiEtablissementBase->GetNumeroEtablissementPrincipal() : 0;
    AArticle.NumeroMaquetteReleve = FXiMaquetteReleve ? FXiMaquetteReleve->NumeroMaquetteStandard() : 0;
    AArticle.Couleur = CouleurClasseParDefaut;
    AArticle.PublierBrevet = true;
    AArticle.PublierCompetence = true;
    AArticle.EstExtrait = false;
    AArticle.EstExtraitPostBac = false;
    AArticle.Visible = true;
}

void TXiClasse::DeclarerValeursInterdites() {
    TXiAvecNumerosConserves::DeclarerValeursInterdites();
    const uint32_t parDefaut = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0;
    // Before the teachers' built-in articles exist there is nothing to forbid;
    // 0 itself stays allowed.
    if (parDefaut == 0)
        return;
    DeclarerValeurInterdite(QStringLiteral("NumeroProfPrincipal"), parDefaut);
    DeclarerValeurInterdite(QStringLiteral("NumeroProfPrincipal2"), parDefaut);
}

// --- By referenced article

void TXiClasse::NumerosParIndex(TIndexComparaison<TypeClasse>* AIndex, uint32_t TypeClasse::*AChamp, uint32_t ANumero,
                                TCardinalDynArray& ANumeros) const {
    TypeClasse cle;
    cle.*AChamp = ANumero;
    ANumeros = AIndex->ChercherNumeros(cle, 1);
}

#define VSM_NUMEROS_PAR(Champ)                                                                                         \
    void TXiClasse::GetNumerosPar##Champ(uint32_t ANumero, TCardinalDynArray& ANumeros) const {                        \
        NumerosParIndex(FIndex##Champ, &TypeClasse::Champ, ANumero, ANumeros);                                         \
    }
VSM_NUMEROS_PAR(NumeroCalendrierPreferentiel)
VSM_NUMEROS_PAR(NumeroDivisionGEP)
VSM_NUMEROS_PAR(NumeroExamenScolaire)
VSM_NUMEROS_PAR(NumeroFiliere)
VSM_NUMEROS_PAR(NumeroMaquetteReleve)
VSM_NUMEROS_PAR(NumeroNiveau)
VSM_NUMEROS_PAR(NumeroProfPrincipal)
VSM_NUMEROS_PAR(NumeroProfPrincipal2)
#undef VSM_NUMEROS_PAR

// --- By name

uint32_t TXiClasse::ChercherParNom(const QString& ANom) const {
    TypeClasse cle;
    cle.Nom = ANom;
    return FIndexNom->ChercherPremier(cle);
}

uint32_t TXiClasse::ChercherParNomSansAccents(const QString& ANom, bool ASansAccents) {
    if (!ASansAccents)
        return ChercherParNom(ANom);
    return ChercherParLibelleTolerant(FIndexNom, ANom);
}

uint32_t TXiClasse::ChercherPremiereApresNom(const QString& ANom, bool AExtraitesSeulement) const {
    TypeClasse cle;
    cle.Nom = ANom;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNom, &cle, 0);
    while (curseur.Suivant()) {
        if (EstClasseVide(curseur.FNumero))
            continue;
        const TypeClasse* c = Contenu(curseur.FNumero);
        if (c && (!AExtraitesSeulement || c->EstExtrait))
            return curseur.FNumero;
    }
    return 0;
}

// --- Lists and counts

void TXiClasse::GetNumerosClasses(TCardinalDynArray& ANumeros) const {
    ANumeros = SansClasseVide(FIndexNom->Numeros());
}

void TXiClasse::GetNumerosClassesVisibles(TCardinalDynArray& ANumeros) const {
    TypeClasse cle;
    cle.Visible = true;
    const TCardinalDynArray visibles = SansClasseVide(FIndexVisibleExtraitNom->ChercherNumeros(cle, 1));
    ANumeros = FIndexNom->TrierNumeros(std::span<const uint32_t>(visibles.begin(), visibles.size()), false);
}

uint32_t TXiClasse::NombreClassesVisibles() const {
    TCardinalDynArray numeros;
    GetNumerosClassesVisibles(numeros);
    return uint32_t(numeros.size());
}

void TXiClasse::GetNumerosClassesVisiblesExtraites(TCardinalDynArray& ANumeros) const {
    TypeClasse cle;
    cle.Visible = true;
    cle.EstExtrait = true;
    ANumeros = SansClasseVide(FIndexVisibleExtraitNom->ChercherNumeros(cle, 2));
}

uint32_t TXiClasse::NombreClassesVisiblesExtraites() const {
    TCardinalDynArray numeros;
    GetNumerosClassesVisiblesExtraites(numeros);
    return uint32_t(numeros.size());
}

void TXiClasse::GetNumerosClasses3emeVisiblesExtraites(TCardinalDynArray& ANumeros) const {
    TCardinalDynArray extraites;
    GetNumerosClassesVisiblesExtraites(extraites);
    std::vector<uint32_t> r;
    for (uint32_t n : extraites)
        if (EstClasseDe3eme(n))
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

void TXiClasse::GetNumerosClassesDuNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) const {
    TCardinalDynArray duNiveau;
    GetNumerosParNumeroNiveau(ANumeroNiveau, duNiveau);
    duNiveau = SansClasseVide(duNiveau);
    ANumeros = FIndexNom->TrierNumeros(std::span<const uint32_t>(duNiveau.begin(), duNiveau.size()), false);
}

uint32_t TXiClasse::NumeroNiveauDOrigine(TypeOrigineCreationNiveau AOrigine) const {
    return FXiNiveau ? FXiNiveau->GetNumeroParOrigine(AOrigine) : 0;
}

void TXiClasse::GetNumerosClassesDe3eme(TCardinalDynArray& ANumeros) const {
    const uint32_t troisieme = NumeroNiveauDOrigine(OCN_Pre_3EME);
    if (troisieme == 0) {
        ANumeros = TCardinalDynArray();
        return;
    }
    // One index run: each class once, by number.
    GetNumerosParNumeroNiveau(troisieme, ANumeros);
    ANumeros = SansClasseVide(ANumeros);
}

void TXiClasse::GetNumerosClassesDuProfPrincipal(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) const {
    if (ANumeroProf == 0) {
        ANumeros = TCardinalDynArray();
        return;
    }
    TCardinalDynArray premier, second;
    GetNumerosParNumeroProfPrincipal(ANumeroProf, premier);
    GetNumerosParNumeroProfPrincipal2(ANumeroProf, second);
    std::vector<uint32_t> r(premier.begin(), premier.end());
    r.insert(r.end(), second.begin(), second.end());
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    ANumeros = VersCardinalDynArray(r);
}

void TXiClasse::GetNumerosClasses3emeDuProfPrincipal(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) const {
    TCardinalDynArray classes;
    GetNumerosClassesDuProfPrincipal(ANumeroProf, classes);
    std::vector<uint32_t> r;
    for (uint32_t n : classes)
        if (EstClasseDe3eme(n))
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

uint32_t TXiClasse::NombreClasses() const {
    const uint32_t vide = NumeroClasseVide();
    return NombreArticles() - (vide != 0 && ExisteArticle(vide) ? 1u : 0u);
}

uint32_t TXiClasse::NombreClassesDeGenreNotation(TypeGenreNotation AGenre) const {
    uint32_t nombre = 0;
    for (uint32_t n : EnumererNumeros()) {
        const TypeClasse* c = Contenu(n);
        if (!EstClasseVide(n) && c && c->GenreNotation == AGenre)
            ++nombre;
    }
    return nombre;
}

uint32_t TXiClasse::NombreClassesAvecFiliere() const {
    uint32_t nombre = 0;
    for (uint32_t n : EnumererNumeros()) {
        const TypeClasse* c = Contenu(n);
        if (!EstClasseVide(n) && c && c->NumeroFiliere != 0)
            ++nombre;
    }
    return nombre;
}

// --- Tests

bool TXiClasse::EstProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProf, uint32_t AQuel) const {
    const TypeClasse* c = Contenu(ANumeroClasse);
    if (!c || ANumeroProf == 0 || !FXiProfesseur || !FXiProfesseur->ExisteArticle(ANumeroProf))
        return false;
    switch (AQuel) {
    case 0:
        return c->NumeroProfPrincipal == ANumeroProf || c->NumeroProfPrincipal2 == ANumeroProf;
    case 1:
        return c->NumeroProfPrincipal == ANumeroProf;
    case 2:
        return c->NumeroProfPrincipal2 == ANumeroProf;
    default:
        return false;
    }
}

bool TXiClasse::EstClasseDuNiveauDOrigine(uint32_t ANumeroClasse, TypeOrigineCreationNiveau AOrigine) const {
    const TypeClasse* c = Contenu(ANumeroClasse);
    const uint32_t niveau = NumeroNiveauDOrigine(AOrigine);
    return c && niveau != 0 && c->NumeroNiveau == niveau;
}

bool TXiClasse::EstClasseDeCollege(uint32_t ANumeroClasse) const {
    const TypeClasse* c = Contenu(ANumeroClasse);
    if (!c || c->NumeroNiveau == 0)
        return false;
    for (TypeOrigineCreationNiveau o : {OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME})
        if (c->NumeroNiveau == NumeroNiveauDOrigine(o))
            return true;
    return false;
}

bool TXiClasse::ExisteClasseDe3eme() const {
    const uint32_t troisieme = NumeroNiveauDOrigine(OCN_Pre_3EME);
    if (troisieme == 0)
        return false;
    TypeClasse cle;
    cle.NumeroNiveau = troisieme;
    return FIndexNumeroNiveau->CompterEgaux(cle, 1) > 0;
}

bool TXiClasse::ContientClasseDe3eme(std::span<const uint32_t> ANumeros) const {
    if (ANumeros.empty())
        return false;
    TCardinalDynArray troisiemes;
    GetNumerosClassesDe3eme(troisiemes);
    return std::any_of(ANumeros.begin(), ANumeros.end(), [&troisiemes](uint32_t n) {
        return std::find(troisiemes.begin(), troisiemes.end(), n) != troisiemes.end();
    });
}

bool TXiClasse::UneClasseAfficheAppreciationsSurReleve(std::span<const uint32_t> ANumeros) const {
    if (!FXiMaquetteReleve)
        return false;
    return std::any_of(ANumeros.begin(), ANumeros.end(), [this](uint32_t n) {
        return FXiMaquetteReleve->GetAfficherAppreciations(GetNumeroMaquetteReleve(n));
    });
}

bool TXiClasse::EstMaquetteUtilisee(uint32_t ANumeroMaquette, std::span<const uint32_t> ANumeros) const {
    if (!FXiMaquetteReleve || !FXiMaquetteReleve->ExisteArticle(ANumeroMaquette))
        return false;
    return std::any_of(ANumeros.begin(), ANumeros.end(), [this, ANumeroMaquette](uint32_t n) {
        const TypeClasse* c = Contenu(n);
        return c && c->NumeroMaquetteReleve == ANumeroMaquette;
    });
}

// --- Values

void TXiClasse::GetNumerosProfsPrincipaux(uint32_t ANumeroClasse, TypeListeCardinal& AListe) const {
    AListe.Clear();
    const TypeClasse* c = Contenu(ANumeroClasse);
    if (!c)
        return;
    if (c->NumeroProfPrincipal != 0)
        AListe.Append({c->NumeroProfPrincipal});
    if (c->NumeroProfPrincipal2 != 0)
        AListe.Append({c->NumeroProfPrincipal2});
}

uint32_t TXiClasse::NombreProfsPrincipaux(uint32_t ANumeroClasse) const {
    TypeListeCardinal liste;
    GetNumerosProfsPrincipaux(ANumeroClasse, liste);
    return uint32_t(liste.Count());
}

uint32_t TXiClasse::GetNumeroNiveauCommun(std::span<const uint32_t> ANumeros) const {
    uint32_t commun = 0;
    for (uint32_t n : ANumeros) {
        const uint32_t niveau = GetNumeroNiveau(n);
        if (commun == 0)
            commun = niveau;
        else if (niveau != commun)
            return 0;
    }
    return commun;
}

TColor TXiClasse::GetCouleurCommune(std::span<const uint32_t> ANumeros) const {
    if (ANumeros.empty())
        return CouleurClasseParDefaut;
    const TypeClasse* premiere = Contenu(ANumeros.front());
    if (!premiere)
        return CouleurClasseParDefaut;
    for (uint32_t n : ANumeros) {
        const TypeClasse* c = Contenu(n);
        if (!c || c->Couleur != premiere->Couleur)
            return CouleurClasseParDefaut;
    }
    return premiere->Couleur;
}

uint32_t TXiClasse::GetNumeroEtablissement(uint32_t ANumeroClasse) const {
    const TypeClasse* c = Contenu(ANumeroClasse);
    if (!c || !FXiEtablissementBase)
        return 0;
    const TypeEtablissementBase* e = FXiEtablissementBase->Contenu(c->NumeroEtablissementBase);
    return e ? e->NumeroEtablissement : 0;
}

TDateTime TXiClasse::GetDatePublierBrevetParDefaut(const TypeClasse& AClasse) const {
    const TParametresAnnee* annee = ParametresAnnee();
    if (!annee)
        return 0;
    switch (AClasse.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        return annee->GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondTrimestre) + 1;
    case TypeGenreNotation::Semestrielle:
        return annee->GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierSemestre) + 1;
    case TypeGenreNotation::Annuelle:
        return annee->PremiereDate();
    default:
        return 0;
    }
}

// --- Display and selection flags

bool TXiClasse::SetVisible(uint32_t ANumeroClasse, bool AValeur) {
    TypeClasse classe;
    if (!LireArticleSiExiste(ANumeroClasse, classe))
        return false;
    if (EstClasseVide(ANumeroClasse))
        return true;
    classe.Visible = AValeur;
    return ModifierArticle(ANumeroClasse, &classe);
}

bool TXiClasse::SetVisibles(std::span<const uint32_t> ANumeros, bool AValeur) {
    for (uint32_t n : ANumeros)
        if (!SetVisible(n, AValeur))
            return false;
    return true;
}

bool TXiClasse::MasquerToutes() {
    TCardinalDynArray classes;
    GetNumerosClasses(classes);
    return SetVisibles(std::span<const uint32_t>(classes.begin(), classes.size()), false);
}

bool TXiClasse::SetEstExtrait(uint32_t ANumeroClasse, bool AValeur) {
    TypeClasse classe;
    if (EstClasseVide(ANumeroClasse) || !LireArticleSiExiste(ANumeroClasse, classe) || classe.EstExtrait == AValeur)
        return false;
    classe.EstExtrait = AValeur;
    return ModifierArticle(ANumeroClasse, &classe);
}

void TXiClasse::RendreVisibleEtExtraite(uint32_t ANumeroClasse) {
    SetVisible(ANumeroClasse, true);
    SetEstExtrait(ANumeroClasse, true);
}

bool TXiClasse::ExtraireToutes(bool AValeur, bool AAvecClasseVide) {
    TypeClasse cle;
    cle.Visible = true;
    cle.EstExtrait = !AValeur;
    // The numbers first: each write moves the class within the index.
    const TCardinalDynArray numeros = FIndexVisibleExtraitNom->ChercherNumeros(cle, 2);
    bool ecrit = false;
    TypeClasse classe;
    for (uint32_t n : numeros) {
        if ((!AAvecClasseVide && EstClasseVide(n)) || !LireArticleSiExiste(n, classe))
            continue;
        classe.EstExtrait = AValeur;
        if (ModifierArticle(n, &classe))
            ecrit = true;
    }
    return ecrit;
}

bool TXiClasse::Extraire(std::span<const uint32_t> ANumeros, bool AValeur) {
    bool ecrit = AValeur && ExtraireToutes(false, false);
    for (uint32_t n : ANumeros)
        if (SetEstExtrait(n, AValeur))
            ecrit = true;
    return ecrit;
}

} // namespace vsm
