#pragma once
// A school base with helpers to build timetable resources: classes and their
// parts, groups and their components, rooms and groups of rooms, teachers,
// courses and their relations with resources.

#include "model/tables/TableAmb_Calendrier.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationPartiesDeClasse.h"
#include "model/tables/TableAmb_RelationSalles.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <vector>

namespace vsm::essai {

inline TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

inline std::vector<uint32_t> V(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

class TRessourcesEssai : public TBaseAmbEssai {
public:
    using G = TypeGenreRessource;

    uint32_t Classe(const char* ANom, uint32_t ACalendrier = 0) {
        const uint32_t n = FArticles.Classe(QString::fromUtf8(ANom));
        if (ACalendrier != 0) {
            TypeClasse c;
            FBase.Xi<TXiClasse>().LireArticle(n, c);
            c.NumeroCalendrierPreferentiel = ACalendrier;
            FBase.Xi<TXiClasse>().Modifier(n, c);
        }
        return n;
    }
    uint32_t Calendrier(const char* ALibelle) {
        TypeCalendrier c;
        FBase.Xi<TXiCalendrier>().InitialiserArticle(c);
        c.Libelle = QString::fromUtf8(ALibelle);
        c.Rang = ++FRangCalendrier;
        return FBase.Xi<TXiCalendrier>().Creer(c);
    }
    uint32_t Partie(uint32_t AClasse, const char* ANom) {
        TypePartieDeClasse k;
        FBase.Xi<TXiPartieDeClasse>().InitialiserArticle(k);
        k.Nom = QString::fromUtf8(ANom);
        k.NumeroClasse = AClasse;
        return FBase.Xi<TXiPartieDeClasse>().Creer(k);
    }
    void LierParties(uint32_t APartie1, uint32_t APartie2) {
        TypeRelationPartiesDeClasse r;
        FBase.Xi<TXiRelationPartiesDeClasse>().InitialiserArticle(r);
        r.NumeroPartie1 = APartie1;
        r.NumeroPartie2 = APartie2;
        FBase.Xi<TXiRelationPartiesDeClasse>().Creer(r);
    }
    uint32_t Groupe(const char* ANom) {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = QString::fromUtf8(ANom);
        g.NomKORVANE = QString::fromUtf8(ANom);
        return FBase.Xi<TXiGroupe>().Creer(g);
    }
    void Composante(uint32_t AGroupe, G AGenre, uint32_t AComposante) {
        TypeRelationGroupeComposante c;
        c.NumeroGroupe = AGroupe;
        c.GenreComposante = AGenre;
        c.NumeroComposante = AComposante;
        FBase.Xi<TXiRelationGroupeComposante>().Creer(c);
    }
    uint32_t Salle(const char* ANom, int32_t AOccurences = 1) {
        auto& sites = FBase.Xi<TXiSite>();
        if (!sites.GetNumeroSitePrincipal()) {
            TypeSite s;
            sites.InitialiserArticle(s);
            s.Nom = QStringLiteral("Principal");
            s.OrigineCreation = OCS_Pre_Principal;
            sites.SetNumeroSitePrincipal(sites.Creer(s));
        }
        TypeSalle s;
        FBase.Xi<TXiSalle>().InitialiserArticle(s);
        s.Nom = QString::fromUtf8(ANom);
        s.NombreDOccurences = AOccurences;
        return FBase.Xi<TXiSalle>().Creer(s);
    }
    void DansGroupeDeSalles(uint32_t AGroupe, uint32_t ASalle) {
        TypeRelationSalles r;
        FBase.Xi<TXiRelationSalles>().InitialiserArticle(r);
        r.NumeroGroupe = AGroupe;
        r.NumeroSalle = ASalle;
        FBase.Xi<TXiRelationSalles>().Creer(r);
    }
    uint32_t Professeur(const char* ANom, int32_t AOccurences = 1) {
        const uint32_t n = FArticles.Professeur(QString::fromUtf8(ANom));
        if (AOccurences != 1) {
            TypeProfesseur p;
            FBase.Xi<TXiProfesseur>().LireArticle(n, p);
            p.NombreDOccurences = AOccurences;
            FBase.Xi<TXiProfesseur>().Modifier(n, p);
        }
        return n;
    }
    uint32_t UnCours(TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0,
                     TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
        TypeCours c = NouveauCours();
        c.StatutCours = AStatut;
        c.Periode = TypeGenrePeriode::SemaineAB;
        c.Parente = AParente;
        c.NumeroCoursPere = APere;
        c.DomainePotentiel = Semaines(1, 52);
        c.DomaineCours = Semaines(1, 52);
        c.Duree = 2;
        return Cours().Creer(c);
    }
    uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ADomaine = Semaines(1, 52),
                      uint32_t AMatiere = 0) {
        auto& t = FBase.Xi<TXiRelationCoursRessource>();
        TypeRelationCoursRessource r;
        t.InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        if (AMatiere)
            r.NumeroMatiere = AMatiere;
        return t.Creer(r);
    }
    uint32_t Matiere(const char* ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Code = QString::fromUtf8(ALibelle);
        m.Libelle = QString::fromUtf8(ALibelle);
        return Matieres().Creer(m);
    }

    uint32_t FRangCalendrier = 0;
    TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
};

} // namespace vsm::essai
