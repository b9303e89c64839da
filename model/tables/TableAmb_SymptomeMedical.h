#pragma once
// The infirmary's vocabulary of symptoms. Seven are built in, each held once
// at most and found by its origin; they can be neither modified nor deleted.

#include "model/tables/decl/Infirmerie.h"

#include <QtCore/QString>

namespace vsm {

// The labels of the built-in symptoms, in the order of their origins (1 to 7).
inline constexpr const char16_t* LibellesSymptomesMedicauxPredefinis[] = {
    u"Brûlure", u"Coupure", u"Fièvre", u"Foulure", u"Maux de tête", u"Maux de ventre", u"Membre cassé"};

class TXiSymptomeMedical : public TXiSymptomeMedical_Base {
public:
    using TXiSymptomeMedical_Base::TXiSymptomeMedical_Base;

    // The built-in symptom of that origin; 0 for the user's origin or when the base has none.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationSymptomeMedical AOrigine);
    // True only for an existing symptom a user created.
    bool EstModifiable(uint32_t ANumero) override { return EstSymptomeUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstSymptomeUtilisateur(ANumero); }
    // The origin of a built-in label, case ignored, the text taken as it
    // stands (no trimming); OCSM_Utilisateur for any other text.
    static TypeOrigineCreationSymptomeMedical OrigineParLibelle(const QString& ALibelle);

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeSymptomeMedical& AArticle) override {
        return AArticle.OrigineCreation >= OCSM_Pre_Brulure && AArticle.OrigineCreation <= OCSM_Pre_MembreCasse
                   ? modeUnique
                   : modeNonIndexe;
    }

private:
    bool EstSymptomeUtilisateur(uint32_t ANumero) const {
        const TypeSymptomeMedical* a = Contenu(ANumero);
        return a && a->OrigineCreation == OCSM_Utilisateur;
    }
};

} // namespace vsm
