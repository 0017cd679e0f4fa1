// Linked with one core layer and the layers below it only: the link fails when the layer calls upwards.
int main() {
  return 0;
}
