#pragma once
// The stored forms of the streams and their forty built-in streams
// (model/stored/decl/FamillesEtiquettesFilieres.toml). Built-in streams whose
// national label changed are renamed as they are read.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/FamillesEtiquettesFilieres.h"
#include "store/net/NetXi.h"

namespace vsm {

// Gives the built-in streams of origins 12, 14, 15, 21, 23 and 24 their
// current label, short and long, once the article is in its table.
class TActionRenommageLibelleArticleInitiaux : public TActionPostLectureArticle {
public:
    using TActionPostLectureArticle::TActionPostLectureArticle;
    // Armed for the article being read.
    void SetInfos() { Activer(); }

    static bool EstOrigineRenommee(TypeOrigineCreationFiliere AOrigine);

protected:
    void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// Every stream read arms the renaming.
class TNetFiliere : public TNetFiliere_Base {
public:
    using TNetFiliere_Base::TNetFiliere_Base;
    void SetActionRenommage(TActionRenommageLibelleArticleInitiaux* AAction) { FActionRenommage = AAction; }

protected:
    void CompleterLecture(const TypeNetFiliere& ASource, TypeFiliere& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;

private:
    TActionRenommageLibelleArticleInitiaux* FActionRenommage = nullptr;
};

// Grades files before 20: the built-in streams known by their former short label.
class TNetFiliereKORAvantAmberon : public TNetFiliereKORAvantAmberon_Base {
public:
    using TNetFiliereKORAvantAmberon_Base::TNetFiliereKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetFiliereKORAvantAmberon& ASource, TypeFiliere& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The forty built-in streams, in origin order: each found by its origin,
// else by its kind and short label (then given its origin unless nothing may
// change); made when missing and creation is allowed.
class TGestionnaireArticlesInitiauxFiliere : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

// Attaches the renaming to the current layout.
void ApresInstanciationFiliere(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
