#pragma once
// The stored forms of the homework book and of its categories
// (model/stored/decl/CahierDeTexte.toml): the entries of grades files before
// 20, whose title, text, category and visa become, once each entry is added,
// a lesson content and a visa of their own; the categories of those files
// known by their labels; the six built-in categories.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/CahierDeTexte.h"
#include "store/net/NetXi.h"

#include <QtCore/QString>

namespace vsm {

// Once an entry of an older file is added: its lesson content, from the
// title, the text and the category its record held (nothing when all three
// are empty). The category is looked up by ident, a missing one being an
// error of the entry's record; the content comes last in the entry's list.
class TActionPLACreationContenuDeCours : public TActionPostLectureArticle {
public:
    // ATableConvertie: the entries' table, named in the errors.
    TActionPLACreationContenuDeCours(TBaseXi* ABaseXi, TXiClientServeur_* ATableConvertie)
        : TActionPostLectureArticle(ABaseXi), FTableConvertie(ATableConvertie) {}

    void Init() override;
    // Arms the action for the record being read.
    void SetInfos(const QString& ATitre, const QString& ALibelle, uint32_t AIdentCategorie);

    const QString& Titre() const { return FTitre; }
    const QString& Libelle() const { return FLibelle; }
    uint32_t IdentCategorie() const { return FIdentCategorie; }

protected:
    void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

private:
    TXiClientServeur_* FTableConvertie;
    QString FTitre;
    QString FLibelle;
    uint32_t FIdentCategorie = 0;
};

// Once an entry of a grades file from 12 to 20 is added: its visa, by the
// staff member its record named (required), or by the administration when it
// named none; nothing without date nor staff member.
class TActionPLACreationVisa : public TActionPostLectureArticle {
public:
    TActionPLACreationVisa(TBaseXi* ABaseXi, TXiClientServeur_* ATableConvertie)
        : TActionPostLectureArticle(ABaseXi), FTableConvertie(ATableConvertie) {}

    void Init() override;
    void SetInfos(uint32_t AIdentPersonnel, TDateTime ADateVisa);

    uint32_t IdentPersonnel() const { return FIdentPersonnel; }
    TDateTime DateVisa() const { return FDateVisa; }

protected:
    void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

private:
    TXiClientServeur_* FTableConvertie;
    TDateTime FDateVisa = 0;
    uint32_t FIdentPersonnel = 0;
};

// Grades files before 12: the text is one of the file's older texts.
class TNetCahierDeTexteKORAvant12_0_0 : public TNetCahierDeTexteKORAvant12_0_0_Base {
public:
    using TNetCahierDeTexteKORAvant12_0_0_Base::TNetCahierDeTexteKORAvant12_0_0_Base;
    // Gives the stored form its content action (once).
    void InstallerActions();
    TActionPLACreationContenuDeCours* ActionContenu() const { return FActionContenu; }

protected:
    void CompleterLecture(const TypeNetCahierDeTexteKORAvant12_0_0& ASource, TypeCahierDeTexte& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    // Owned by the stored form's list of actions.
    TActionPLACreationContenuDeCours* FActionContenu = nullptr;
};

// Grades files from 12 to 20: the text itself and the visa.
class TNetCahierDeTexteKORAvantAmberon : public TNetCahierDeTexteKORAvantAmberon_Base {
public:
    using TNetCahierDeTexteKORAvantAmberon_Base::TNetCahierDeTexteKORAvantAmberon_Base;
    // Gives the stored form its content and visa actions (once).
    void InstallerActions();
    TActionPLACreationContenuDeCours* ActionContenu() const { return FActionContenu; }
    TActionPLACreationVisa* ActionVisa() const { return FActionVisa; }

protected:
    void CompleterLecture(const TypeNetCahierDeTexteKORAvantAmberon& ASource, TypeCahierDeTexte& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;

private:
    TActionPLACreationContenuDeCours* FActionContenu = nullptr;
    TActionPLACreationVisa* FActionVisa = nullptr;
};

// The older layouts get their actions.
void ApresInstanciationCahierDeTexte(TNetBase* ANetBase, TNetXi* ANet);

// Grades files before 20: the built-in categories known by their labels.
class TNetCategorieCahierDeTexteKORAvantAmberon : public TNetCategorieCahierDeTexteKORAvantAmberon_Base {
public:
    using TNetCategorieCahierDeTexteKORAvantAmberon_Base::TNetCategorieCahierDeTexteKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetCategorieCahierDeTexteKORAvantAmberon& ASource,
                          TypeCategorieCahierDeTexte& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_CahierDeTexte_RS_Cours{"NetTableAmb_CahierDeTexte_RS_Cours", u"Cours"};
inline constexpr TChaineRessource NetTableAmb_CahierDeTexte_RS_Correction{"NetTableAmb_CahierDeTexte_RS_Correction",
                                                                           u"Correction"};
inline constexpr TChaineRessource NetTableAmb_CahierDeTexte_RS_Devoir{"NetTableAmb_CahierDeTexte_RS_Devoir",
                                                                       u"Devoir sur table"};
inline constexpr TChaineRessource NetTableAmb_CahierDeTexte_RS_Interro{"NetTableAmb_CahierDeTexte_RS_Interro",
                                                                        u"Interrogation orale"};
inline constexpr TChaineRessource NetTableAmb_CahierDeTexte_RS_TD{"NetTableAmb_CahierDeTexte_RS_TD", u"Travaux dirigés"};
inline constexpr TChaineRessource NetTableAmb_CahierDeTexte_RS_TP{"NetTableAmb_CahierDeTexte_RS_TP",
                                                                   u"Travaux pratiques"};

// The six built-in categories: each found by its origin, else by its label
// (then given its origin unless nothing may change); made when missing and
// creation is allowed. They are not registered as default articles: the
// table itself keeps the built-in ones from changes.
class TGestionnaireArticlesInitiauxCategorieCahierDeTexte : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
