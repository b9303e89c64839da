#pragma once
// The teacher rights profiles: what a teacher attached to a profile may see
// and do in the client, through the internet publication, in this program and
// in the timetable product. The two predefined profiles are found by origin
// and kept from change.

#include "core/journal/ChainesRessources.h"
#include "model/tables/decl/AutorisationsProfesseur.h"

namespace vsm {

inline constexpr TChaineRessource TableAmb_AutorisationProfesseur_RS_Profil1{
    "TableAmb_AutorisationProfesseur_RS_Profil1", u"Profil 1"};
inline constexpr TChaineRessource TableAmb_AutorisationProfesseur_RS_Profil2{
    "TableAmb_AutorisationProfesseur_RS_Profil2", u"Profil 2"};

class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base {
public:
    using TXiAutorisationProfesseur_Base::TXiAutorisationProfesseur_Base;

    // By label, case ignored; 0 when none.
    uint32_t ChercherParLibelle(const QString& ALibelle);
    // The predefined profile of that origin; 0 when missing and for OCAPr_Utilisateur.
    uint32_t ChercherParOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine);
    uint32_t Profil1() { return ChercherParOrigine(OCAPr_Pre_Profil1); }
    uint32_t Profil2() { return ChercherParOrigine(OCAPr_Pre_Profil2); }

    // Only an existing profile made by a user may change or go.
    bool EstModifiable(uint32_t ANumero) override { return EstProfilUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstProfilUtilisateur(ANumero); }

    // The default rights of one way of working.
    static void AutorisationsParDefaut(TypeAutorisationModeEnseignant& AAutorisations);
    // The rights in this program that the predefined profiles get.
    static void InitialiserAutVesmarinPredefini(TypeAutorisationVesmarin& AAutorisations);
    // A user profile with the default rights, disconnected after 1800 of inactivity.
    void InitialiserArticleVide(TypeAutorisationProfesseur& AArticle) override;

protected:
    // Each predefined profile once at most; user profiles left out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeAutorisationProfesseur& AArticle) override {
        return AArticle.OrigineCreation == OCAPr_Utilisateur ? modeNonIndexe : modeUnique;
    }

private:
    bool EstProfilUtilisateur(uint32_t ANumero) const {
        const TypeAutorisationProfesseur* profil = Contenu(ANumero);
        return profil && profil->OrigineCreation == OCAPr_Utilisateur;
    }
};

} // namespace vsm
