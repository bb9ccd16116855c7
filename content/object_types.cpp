/*
 * Turns a table of names, shape builders and bar angles into finished type definitions. Build
 * walks the table in order, and Make runs each row's builder once and derives the cell scale, lift
 * and box scales from the resulting shape. The list is built on the first call to ObjectTypes and
 * kept for the rest of the program, so a lookup by name can hand out a pointer into it.
 */
#include "content/object_types.h"

#include "content/object_shapes.h"
#include "content/presentation.h"

namespace tripile::content {
namespace {

struct Recipe {
  const char* name;
  eng::ShapeDesc (*shape)();
  eng::Vec3 endRotation;  // upright shapes tip their top toward the camera a little more than
                          // its 21 degree pitch; flat ones face it; long ones lie diagonally
};

const Recipe kRecipes[] = {
    {"Apple", AppleShape, {-35, 0, 0}},         {"Dice", DiceShape, {-50, 35, 0}},
    {"Star", StarShape, {-21, 15, 0}},          {"Donut", DonutShape, {-80, 0, 0}},
    {"Mushroom", MushroomShape, {-40, 0, 0}},   {"Pear", PearShape, {-30, 0, 10}},
    {"Heart", HeartShape, {-21, -15, 0}},       {"Gift", GiftShape, {-45, 30, 0}},
    {"IceCream", IceCreamShape, {-32, 0, 0}},   {"Carrot", CarrotShape, {-30, 0, -30}},
    {"Bell", BellShape, {-32, 0, 0}},           {"Snowman", SnowmanShape, {-30, 0, 0}},
    {"Lollipop", LollipopShape, {-21, 0, -20}}, {"Grapes", GrapesShape, {-30, 0, 0}},
    {"Cupcake", CupcakeShape, {-38, 0, 0}},     {"Tree", TreeShape, {-28, 0, 0}},
    {"Candy", CandyShape, {-30, 0, 20}},        {"Rocket", RocketShape, {-28, 0, -30}},
    {"Flower", FlowerShape, {-21, 0, 12}},      {"Potion", PotionShape, {-30, 0, 0}},
    {"House", HouseShape, {-35, 25, 0}},        {"Pencil", PencilShape, {-28, 0, -40}},
    {"Pawn", PawnShape, {-32, 0, 0}},           {"Umbrella", UmbrellaShape, {-30, 0, -15}},
};

ObjectTypeDef Make(const Recipe& recipe, int id) {
  ObjectTypeDef def;
  def.name = recipe.name;
  def.id = id;
  def.shape = recipe.shape();
  def.templateScale = eng::Vec3{kTemplateScale};
  def.endRotation = recipe.endRotation;
  // Worked out before the lift, which has to undo the off-centre distance at this scale and not at
  // field size.
  const float cellScale = CellScaleFor(def.shape, def.endRotation);
  def.cellScale = eng::Vec3{cellScale};
  def.yOffset = CellLiftFor(def.shape, def.endRotation, cellScale);
  def.endScales = EndScalesFor(def.shape);
  return def;
}

std::vector<ObjectTypeDef> Build() {
  std::vector<ObjectTypeDef> types;
  for (const Recipe& recipe : kRecipes) {
    // The id is the row's place counted from 1: Apple gets 1, Dice 2. Inserting or moving a row
    // renumbers the types after it.
    types.push_back(Make(recipe, static_cast<int>(types.size()) + 1));
  }
  return types;
}

}  // namespace

const std::vector<ObjectTypeDef>& ObjectTypes() {
  static const std::vector<ObjectTypeDef> types = Build();
  return types;
}

const ObjectTypeDef* FindObjectType(std::string_view name) {
  for (const ObjectTypeDef& type : ObjectTypes()) {
    // The match is exact, case included.
    if (type.name == name) return &type;
  }
  return nullptr;
}

}  // namespace tripile::content
