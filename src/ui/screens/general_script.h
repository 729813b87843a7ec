#pragma once

#include <string>

#include "actions/general_actions.h"
#include "model/city_handle.h"
#include "model/records_fwd.h"
#include "ui/screens/screen.h"

namespace orvan::ui {

// The general screen: the generals of the current city with their grade in stars, and their
// recruitment, three grades for gold and the top grade for a watched advertisement ("A3DD4E").
class GeneralScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplate[] = "dialog/general/generalDialog";
  static constexpr int kStarPictures = 5;

  explicit GeneralScript(const Node& root) : Screen(root) {}
  static TemplateNames Names();

  // Rebuilds the general rows for `city`.
  void ShowList(const CityHandle& city);
  // The advertisement of the top grade was watched: a general of grade 4 joins the city that is
  // current now. The argument is not used.
  void A3DD4E(const std::string& argument);
  // Shows on `image` the picture of `star` stars; none for a count outside 1 to 5.
  void GetImg(const Node& image, int star) const;

 protected:
  void Opened() override;

 private:
  void OfferRecruitment();
  void Choose(const std::string& option);
  void AskRecruit(actions::RecruitGrade grade);

  CityHandle city_;
};

}  // namespace orvan::ui
