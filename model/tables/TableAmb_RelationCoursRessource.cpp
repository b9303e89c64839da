#include "model/tables/TableAmb_RelationCoursRessource.h"

#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Salle.h"

namespace vsm {

namespace {

using TypeRelation = TypeRelationCoursRessource;

// Some week 1 to 52 in common.
bool Rencontre(const TypeRelation& ARelation, const TypeDomaine& ADomaine) {
    return !ARelation.DomaineRelation.EstDisjoint(ADomaine);
}

// No week 1 to 52.
bool DomaineVide(const TypeRelation& ARelation) { return ARelation.DomaineRelation.MotMasque() == 0; }

bool Contient(uint8_t AEnsemble, uint8_t AValeur) { return AValeur < 8 && (AEnsemble >> AValeur & 1u) != 0; }

TypeRelation Cle(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours = 0) {
    TypeRelation cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    cle.NumeroCours = ACours;
    return cle;
}

} // namespace

void TXiRelationCoursRessource::DeclarerReferences() {
    TXiRelationCoursRessource_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("GenreRessource"),
                              QStringLiteral("NumeroRessource"));
}

void TXiRelationCoursRessource::InitialiserArticleVide(TypeRelationCoursRessource& AArticle) {
    TXiRelationCoursRessource_Base::InitialiserArticleVide(AArticle);
    AArticle.DomaineRelation = DomaineIntervalle(1, 52);
    AArticle.RessourceObligatoire = true;
    AArticle.GenreRessource = TypeGenreRessource::Professeur;
    AArticle.NumeroAlternance = FXiAlternance ? FXiAlternance->GetNumeroParOrigine(OCA_Vide) : 0;
    AArticle.NumeroCours = 0;
    AArticle.NumeroRessource = 0;
    AArticle.NumeroMatiere = FXiMatiere ? FXiMatiere->GetNumeroMatiereParDefaut() : 0;
    AArticle.NumeroPonderation = 0;
}

const TypeRelationCoursRessource& TXiRelationCoursRessource::Relation(uint32_t ANumero) const {
    return *static_cast<const TypeRelation*>(ContenuArticle(ChercherArticleParNumero(ANumero, 1)));
}

// --- Relations

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsDuCours(uint32_t ANumeroCours) const {
    TypeRelation cle;
    cle.NumeroCours = ANumeroCours;
    return FIndexCours->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsDuCoursDeGenre(uint32_t ANumeroCours,
                                                                               TypeGenreRessource AGenre) const {
    return FIndexCours->ChercherNumeros(Cle(AGenre, 0, ANumeroCours), 2);
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsCoursRessource(uint32_t ANumeroCours,
                                                                               TypeGenreRessource AGenre,
                                                                               uint32_t ANumeroRessource) const {
    return FIndexCours->ChercherNumeros(Cle(AGenre, ANumeroRessource, ANumeroCours), 3);
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsDeRessource(uint32_t ANumeroRessource,
                                                                            TypeGenreRessource AGenre) const {
    return FIndexRessource->ChercherNumeros(Cle(AGenre, ANumeroRessource), 2);
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsDeAlternance(uint32_t ANumeroAlternance) const {
    TypeRelation cle;
    cle.NumeroAlternance = ANumeroAlternance;
    return FIndexNumeroAlternance->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsDeMatiere(uint32_t ANumeroMatiere) const {
    TypeRelation cle;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexNumeroMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsDePonderation(uint32_t ANumeroPonderation) const {
    TypeRelation cle;
    cle.NumeroPonderation = ANumeroPonderation;
    return FIndexNumeroPonderation->ChercherNumeros(cle, 1);
}

uint32_t TXiRelationCoursRessource::GetNumeroRelation(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                      uint32_t ANumeroRessource) const {
    return FIndexCours->ChercherPremier(Cle(AGenre, ANumeroRessource, ANumeroCours), 3);
}

TCardinalDynArray TXiRelationCoursRessource::DansDomaine(TIndexComparaison<TypeRelation>* AIndex,
                                                         const TypeRelation& ACle, int32_t ANiveau,
                                                         const TypeDomaine& ADomaine) const {
    TypeListeCardinal liste;
    for (uint32_t n : AIndex->ChercherNumeros(ACle, ANiveau))
        if (Rencontre(Relation(n), ADomaine))
            liste.Append(n);
    return liste.Items();
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsDuCoursDansDomaine(uint32_t ANumeroCours,
                                                                                   const TypeDomaine& ADomaine) const {
    TypeRelation cle;
    cle.NumeroCours = ANumeroCours;
    return DansDomaine(FIndexCours, cle, 1, ADomaine);
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsDuCoursDeGenreDansDomaine(
    uint32_t ANumeroCours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) const {
    return DansDomaine(FIndexCours, Cle(AGenre, 0, ANumeroCours), 2, ADomaine);
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsCoursRessourceDansDomaine(
    uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumeroRessource, const TypeDomaine& ADomaine) const {
    return DansDomaine(FIndexCours, Cle(AGenre, ANumeroRessource, ANumeroCours), 3, ADomaine);
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsDeRessourceDansDomaine(
    TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) const {
    return DansDomaine(FIndexRessource, Cle(AGenre, ANumero), 2, ADomaine);
}

TCardinalDynArray TXiRelationCoursRessource::GetNumerosRelationsDeRessourceFiltrees(TypeGenreRessource AGenre,
                                                                                    uint32_t ANumero,
                                                                                    TypeEnsembleStatut AStatuts,
                                                                                    const TypeDomaine& ADomaine,
                                                                                    bool ASansTestDomaine) const {
    TypeListeCardinal liste;
    for (uint32_t n : GetNumerosRelationsDeRessource(ANumero, AGenre)) {
        const TypeRelation& r = Relation(n);
        if (!ASansTestDomaine && !Rencontre(r, ADomaine))
            continue;
        const TypeCours* c = FXiCours->Contenu(r.NumeroCours);
        if (c && Contient(AStatuts, uint8_t(c->StatutCours)))
            liste.Append(n);
    }
    return liste.Items();
}

// --- Resources of a course

TCardinalDynArray TXiRelationCoursRessource::GetRessourcesDuCours(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                                  const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t n : GetNumerosRelationsDuCoursDeGenreDansDomaine(ANumeroCours, AGenre, ADomaine))
        ressources.Add(Relation(n).NumeroRessource);
    return ressources.Items();
}

void TXiRelationCoursRessource::GetRessourcesParGenreDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                             TypeEnsemblesRessources& AEnsembles) const {
    GetRessourcesParGenreDuCoursEtendu(ANumeroCours, ADomaine, false, false, AEnsembles);
}

void TXiRelationCoursRessource::GetListesRessourcesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                           TypeListesRessources& AListes) const {
    ViderListes(AListes);
    for (uint32_t n : GetNumerosRelationsDuCoursDansDomaine(ANumeroCours, ADomaine)) {
        const TypeRelation& r = Relation(n);
        AListes[std::size_t(r.GenreRessource)].Append(r.NumeroRessource);
    }
}

TCardinalDynArray TXiRelationCoursRessource::RelationsChoisies(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                               bool ASansTestDomaine, bool AAvecDomaineVide) const {
    TypeListeCardinal liste;
    for (uint32_t n : GetNumerosRelationsDuCours(ANumeroCours)) {
        const TypeRelation& r = Relation(n);
        if (ASansTestDomaine || Rencontre(r, ADomaine) || (AAvecDomaineVide && DomaineVide(r)))
            liste.Append(n);
    }
    return liste.Items();
}

void TXiRelationCoursRessource::GetRessourcesParGenreDuCoursEtendu(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                   bool ASansTestDomaine, bool AAvecDomaineVide,
                                                                   TypeEnsemblesRessources& AEnsembles) const {
    ViderEnsembles(AEnsembles);
    for (uint32_t n : RelationsChoisies(ANumeroCours, ADomaine, ASansTestDomaine, AAvecDomaineVide)) {
        const TypeRelation& r = Relation(n);
        AEnsembles[std::size_t(r.GenreRessource)].Add(r.NumeroRessource);
    }
}

void TXiRelationCoursRessource::GetListeRessourcesDuCours(uint32_t ANumeroCours, bool ASansTestDomaine,
                                                          bool AAvecDomaineVide, bool AAvecDoublons,
                                                          const TypeDomaine& ADomaine,
                                                          TypeListeGenreRessourceEtNumero& AListe) const {
    AListe.Clear();
    for (uint32_t n : RelationsChoisies(ANumeroCours, ADomaine, ASansTestDomaine, AAvecDomaineVide)) {
        const TypeRelation& r = Relation(n);
        TypeGenreRessourceEtNumero ressource;
        ressource.Init(r.GenreRessource, r.NumeroRessource);
        if (AAvecDoublons || AListe.IndexOf(ressource) < 0)
            AListe.Append(ressource);
    }
}

TCardinalDynArray TXiRelationCoursRessource::GetRessourcesDuCoursDeGenre(uint32_t ANumeroCours,
                                                                         TypeGenreRessource AGenre) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t n : GetNumerosRelationsDuCoursDeGenre(ANumeroCours, AGenre))
        ressources.Add(Relation(n).NumeroRessource);
    return ressources.Items();
}

uint32_t TXiRelationCoursRessource::GetPremiereClasseDuCours(uint32_t ANumeroCours) const {
    // The course index orders a course's relations of one kind by resource.
    const uint32_t n = FIndexCours->ChercherPremier(Cle(TypeGenreRessource::Classe, 0, ANumeroCours), 2);
    return n ? Relation(n).NumeroRessource : 0;
}

uint32_t TXiRelationCoursRessource::GetPremierGroupeDuCours(uint32_t ANumeroCours) const {
    const uint32_t n = FIndexCours->ChercherPremier(Cle(TypeGenreRessource::Groupe, 0, ANumeroCours), 2);
    return n ? Relation(n).NumeroRessource : 0;
}

QString TXiRelationCoursRessource::GetNomSalleDuCours(uint32_t ANumeroCours) const {
    for (uint32_t salle : GetRessourcesDuCoursDeGenre(ANumeroCours, TypeGenreRessource::Salle)) {
        const TypeSalle* s = FXiSalle ? FXiSalle->Contenu(salle) : nullptr;
        if (s && !s->Nom.isEmpty())
            return s->Nom;
    }
    return QString();
}

QString TXiRelationCoursRessource::GetNomGroupeDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const {
    const TCardinalDynArray profs =
        GetNumerosRelationsDuCoursDeGenreDansDomaine(ANumeroCours, TypeGenreRessource::Professeur, ADomaine);
    return profs.size() == 1 ? Relation(profs[0]).NomGroupe : QString();
}

TypeDomaine TXiRelationCoursRessource::GetDomaineRessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                    uint32_t ANumeroCours,
                                                                    const TypeDomaine& ADomaine) const {
    TypeDomaine domaine;
    for (uint32_t n : GetNumerosRelationsCoursRessourceDansDomaine(ANumeroCours, AGenre, ANumero, ADomaine))
        domaine = domaine + Relation(n).DomaineRelation * ADomaine;
    return domaine;
}

bool TXiRelationCoursRessource::RessourceExtraite(TypeGenreRessource AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return FXiProfesseur && FXiProfesseur->GetEstExtrait(ANumero);
    case TypeGenreRessource::Groupe:
        return FXiGroupe && FXiGroupe->GetEstExtrait(ANumero);
    case TypeGenreRessource::Classe:
        return FXiClasse && FXiClasse->GetEstExtrait(ANumero);
    default:
        return true;
    }
}

bool TXiRelationCoursRessource::EstCoursExtrait(uint32_t ANumeroCours, TypeGenreRessource AGenre) const {
    if (AGenre == TypeGenreRessource::PartieDivision || AGenre == TypeGenreRessource::Salle)
        return true;
    for (uint32_t ressource : GetRessourcesDuCoursDeGenre(ANumeroCours, AGenre))
        if (RessourceExtraite(AGenre, ressource))
            return true;
    return false;
}

bool TXiRelationCoursRessource::ChercherNomsDeGroupeEnDouble(uint32_t ANumeroCours,
                                                             TypeEnsembleCardinal& AEnsemble) const {
    // Emptied first: the answer is about this course only.
    AEnsemble.Clear();
    const TCardinalDynArray relations = GetNumerosRelationsDuCours(ANumeroCours);
    const int32_t nombre = int32_t(relations.size());
    for (int32_t i = 0; i < nombre; ++i) {
        const QString& nom = Relation(relations[i]).NomGroupe;
        if (nom.isEmpty())
            continue;
        for (int32_t j = i + 1; j < nombre; ++j) {
            if (Relation(relations[j]).NomGroupe == nom) {
                AEnsemble.Add(relations[i]);
                AEnsemble.Add(relations[j]);
            }
        }
    }
    return AEnsemble.Count() > 0;
}

// --- Courses of a resource

TCardinalDynArray TXiRelationCoursRessource::GetCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                 TypeEnsembleStatut AStatuts,
                                                                 const TypeDomaine& ADomaine,
                                                                 TypeEnsembleParentes AParentesExclues,
                                                                 bool ASansTestDomaine) const {
    TypeEnsembleCardinal cours;
    for (uint32_t n : GetNumerosRelationsDeRessource(ANumero, AGenre)) {
        const TypeRelation& r = Relation(n);
        if (!ASansTestDomaine && !Rencontre(r, ADomaine))
            continue;
        const TypeCours* c = FXiCours->Contenu(r.NumeroCours);
        if (c && Contient(AStatuts, uint8_t(c->StatutCours)) && !Contient(AParentesExclues, uint8_t(c->Parente)))
            cours.Add(r.NumeroCours);
    }
    return cours.Items();
}

TCardinalDynArray TXiRelationCoursRessource::GetCoursDeRessourceSansFiltre(uint32_t ANumero,
                                                                           TypeGenreRessource AGenre) const {
    TypeEnsembleCardinal cours;
    for (uint32_t n : GetNumerosRelationsDeRessource(ANumero, AGenre))
        cours.Add(Relation(n).NumeroCours);
    return cours.Items();
}

bool TXiRelationCoursRessource::ARelation(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ANumero != 0 && FIndexRessource->ChercherPremier(Cle(AGenre, ANumero), 2) != 0;
}

TCardinalDynArray TXiRelationCoursRessource::GetClassesDeProfesseur(uint32_t ANumeroProfesseur) const {
    TypeEnsembleCardinal classes;
    for (uint32_t cours : GetCoursDeProfesseur(ANumeroProfesseur))
        if (const uint32_t classe = GetPremiereClasseDuCours(cours))
            classes.Add(classe);
    return classes.Items();
}

TypeNumerosEtDomaines TXiRelationCoursRessource::GetCoursEtDomainesDeRessource(TypeGenreRessource AGenre,
                                                                               uint32_t ANumero,
                                                                               TypeEnsembleStatut AStatuts,
                                                                               const TypeDomaine& ADomaine) const {
    TypeListeNumerosEtDomaines liste;
    for (uint32_t n : GetNumerosRelationsDeRessourceFiltrees(AGenre, ANumero, AStatuts, ADomaine, false)) {
        const TypeRelation& r = Relation(n);
        liste.Ajouter(r.NumeroCours, r.DomaineRelation, 0);
    }
    return liste.Items();
}

TCardinalDynArray TXiRelationCoursRessource::GetRessourcesDeGenreAvecCours(TypeGenreRessource AGenre) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t n : FIndexRessource->ChercherNumeros(Cle(AGenre, 0), 1))
        ressources.Add(Relation(n).NumeroRessource);
    return ressources.Items();
}

TCardinalDynArray TXiRelationCoursRessource::CoursSemblables(const TypeCours& ACours, uint32_t ANumeroClasse,
                                                             uint32_t ANumeroGroupe, bool AAvecStatut) const {
    TCardinalDynArray candidats;
    if (ANumeroClasse != 0)
        candidats = GetCoursDeClasse(ANumeroClasse);
    else if (ANumeroGroupe != 0)
        candidats = GetCoursDeGroupe(ANumeroGroupe);
    TypeListeCardinal semblables;
    for (uint32_t n : candidats) {
        const TypeCours* c = FXiCours->Contenu(n);
        if (c && c->NumeroMatiere == ACours.NumeroMatiere && c->Duree == ACours.Duree && c->Place == ACours.Place &&
            (!AAvecStatut || c->StatutCours == ACours.StatutCours))
            semblables.Append(n);
    }
    return semblables.Items();
}

TCardinalDynArray TXiRelationCoursRessource::GetCoursSemblables(const TypeCours& ACours, uint32_t ANumeroClasse,
                                                                uint32_t ANumeroGroupe) const {
    return CoursSemblables(ACours, ANumeroClasse, ANumeroGroupe, true);
}

TCardinalDynArray TXiRelationCoursRessource::GetCoursSemblablesSansStatut(const TypeCours& ACours,
                                                                          uint32_t ANumeroClasse,
                                                                          uint32_t ANumeroGroupe) const {
    return CoursSemblables(ACours, ANumeroClasse, ANumeroGroupe, false);
}

uint32_t TXiRelationCoursRessource::GetRelationCorrespondante(uint32_t ANumeroRelation,
                                                              uint32_t ANumeroRessource) const {
    const TypeRelation* r = Contenu(ANumeroRelation);
    if (!r)
        return 0;
    const TCardinalDynArray siennes =
        FIndexRessource->ChercherNumeros(Cle(r->GenreRessource, r->NumeroRessource, r->NumeroCours), 3);
    const TCardinalDynArray autres =
        FIndexRessource->ChercherNumeros(Cle(r->GenreRessource, ANumeroRessource, r->NumeroCours), 3);
    for (int32_t k = 0; k < int32_t(siennes.size()); ++k)
        if (siennes[k] == ANumeroRelation)
            return k < int32_t(autres.size()) ? autres[k] : 0;
    return 0;
}

// --- Subjects

uint32_t TXiRelationCoursRessource::GetMatiereDeRelation(uint32_t ANumeroRelation) const {
    const TypeRelation* r = Contenu(ANumeroRelation);
    if (!r)
        return 0;
    const uint32_t parDefaut = FXiMatiere ? FXiMatiere->GetNumeroMatiereParDefaut() : 0;
    if (r->GenreRessource == TypeGenreRessource::Professeur && r->NumeroMatiere != parDefaut)
        return r->NumeroMatiere;
    const TypeCours* c = FXiCours->Contenu(r->NumeroCours);
    return c ? c->NumeroMatiere : 0;
}

TCardinalDynArray TXiRelationCoursRessource::GetMatieresDeProfesseurDansClasse(uint32_t ANumeroProfesseur,
                                                                               uint32_t ANumeroClasse,
                                                                               TypeEnsembleStatut AStatuts,
                                                                               const TypeDomaine& ADomaine,
                                                                               bool ASansTestDomaine) const {
    TypeEnsembleCardinal matieres;
    for (uint32_t n : GetNumerosRelationsDeRessourceFiltrees(TypeGenreRessource::Professeur, ANumeroProfesseur,
                                                              AStatuts, ADomaine, ASansTestDomaine)) {
        if (ANumeroClasse != 0 && GetPremiereClasseDuCours(Relation(n).NumeroCours) != ANumeroClasse)
            continue;
        matieres.Add(GetMatiereDeRelation(n));
    }
    return matieres.Items();
}

TCardinalDynArray TXiRelationCoursRessource::GetCoursDeProfesseurMatiereClasse(
    uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere, uint32_t ANumeroClasse, TypeEnsembleStatut AStatuts,
    const TypeDomaine& ADomaine, bool ASansTestDomaine) const {
    TypeEnsembleCardinal cours;
    if (ANumeroProfesseur == 0 || ANumeroMatiere == 0 || ANumeroClasse == 0)
        return cours.Items();
    for (uint32_t n : GetNumerosRelationsDeRessourceFiltrees(TypeGenreRessource::Professeur, ANumeroProfesseur,
                                                              AStatuts, ADomaine, ASansTestDomaine)) {
        const uint32_t c = Relation(n).NumeroCours;
        if (GetMatiereDeRelation(n) == ANumeroMatiere && GetPremiereClasseDuCours(c) == ANumeroClasse)
            cours.Add(c);
    }
    return cours.Items();
}

} // namespace vsm
